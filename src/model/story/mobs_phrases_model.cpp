/*
 * Chooses at random what a character says on an occasion. A speaker is a repertoire, either the
 * crowd's, which is the model itself, or that of a named character; PhrasesFor picks the list in
 * it that fits the occasion and the construction. Reading refuses lists that name a construction
 * or a character twice, since look-ups by id answer a single entry.
 */
#include "model/story/mobs_phrases_model.h"

#include "engine/base/random.h"
#include "engine/json/fields.h"
#include "model/lookup.h"

#include <set>

namespace game {
namespace {

void RequireDistinct(const auto& list, auto id)
{
    // Holds views of the strings in the list, which must stay unchanged while this runs. Inserting
    // reports false for an id already seen, so "a", "b", "a" throws at the third.
    std::set<std::string_view> seen;
    for (const auto& element : list)
        if (!seen.insert(element.*id).second)
            throw std::invalid_argument(fmt::format("\"{}\" is listed twice", element.*id));
}

const std::vector<std::string>* PhrasesFor(TypeOfSpeakReaction occasion, const Repertoire* speaker,
                                           std::string_view constructionId)
{
    // Null when the speaker is unknown or has nothing on this construction. General phrases do not
    // need it, so for them the construction id has no effect.
    const auto* about = speaker ? speaker->GetSpecific(constructionId) : nullptr;
    switch (occasion) {
    case TypeOfSpeakReaction::GENERAL: return speaker ? &speaker->Common : nullptr;
    case TypeOfSpeakReaction::ABOUTCONSTRUCTION: return about ? &about->Common : nullptr;
    case TypeOfSpeakReaction::INTERACTION: return about ? &about->Interaction : nullptr;
    case TypeOfSpeakReaction::BUYING: return about ? &about->Purchase : nullptr;
    // DEFAULT and SCENARIO have no list to choose from and end here. The exception passes through
    // GetRandomizedPhraseId, unlike a missing phrase, which is only logged.
    default: throw std::out_of_range("typeOfSpeech");
    }
}

} // namespace

void ConstructionAssociatedPhrases::Describe(Fields<ConstructionAssociatedPhrases>& fields)
{
    fields.Add("ConstructionId", &ConstructionAssociatedPhrases::ConstructionId);
    fields.Add("Common", &ConstructionAssociatedPhrases::Common);
    fields.Add("Purchase", &ConstructionAssociatedPhrases::Purchase);
    fields.Add("Interaction", &ConstructionAssociatedPhrases::Interaction);
}

void Repertoire::Describe(Fields<Repertoire>& fields)
{
    fields.Add("Common", &Repertoire::Common);
    fields.Required("Specific", &Repertoire::Specific);
    fields.AfterRead(
        [](const Repertoire& read) { RequireDistinct(read.Specific, &ConstructionAssociatedPhrases::ConstructionId); });
}

const ConstructionAssociatedPhrases* Repertoire::GetSpecific(std::string_view constructionId) const
{
    return FindBy(Specific, &ConstructionAssociatedPhrases::ConstructionId, constructionId);
}

void UniquePhrases::Describe(Fields<UniquePhrases>& fields)
{
    fields.Add("CharacterId", &UniquePhrases::CharacterId);
    fields.Include<Repertoire>();
}

void MobsPhrasesModel::Describe(Fields<MobsPhrasesModel>& fields)
{
    fields.Add("SecondsBetweenMobsPhrases", &MobsPhrasesModel::SecondsBetweenMobsPhrases);
    fields.Add("DisplayDurationInSeconds", &MobsPhrasesModel::DisplayDurationInSeconds);
    fields.Include<Repertoire>();
    fields.Required("Unique", &MobsPhrasesModel::Unique);
    fields.AfterRead([](const MobsPhrasesModel& read) { RequireDistinct(read.Unique, &UniquePhrases::CharacterId); });
}

const UniquePhrases* MobsPhrasesModel::GetUnique(std::string_view characterId) const
{
    return FindBy(Unique, &UniquePhrases::CharacterId, characterId);
}

std::string MobsPhrasesModel::GetRandomizedPhraseId(TypeOfSpeakReaction typeOfSpeech, std::string_view constructionId,
                                                    std::string_view characterId) const
{
    // An unknown character turns this into null, which leads to the error below and not to the
    // crowd's phrases.
    const Repertoire* speaker = this;
    if (!characterId.empty())
        speaker = GetUnique(characterId);

    // A list may exist and still be empty, so both are checked before one is picked.
    if (const auto* phrases = PhrasesFor(typeOfSpeech, speaker, constructionId); phrases && !phrases->empty())
        return engine::Chance().Pick(*phrases);

    Log::Error("No phrases for {0} action for {1} character with {2} construction.", EnumName(typeOfSpeech),
               characterId, constructionId);
    return {};
}

} // namespace game
