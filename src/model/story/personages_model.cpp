/*
 * Describes the speaking characters, their variations and the animations tied to their emotions,
 * and finds a character by id. The variations are nested in their character, and once that is read
 * each gets the character's id, so that a variation can be used on its own and still tell whose it
 * is.
 */
#include "model/story/personages_model.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {

void PersonagesModel::PersonageVariation::Describe(Fields<PersonageVariation>& fields)
{
    fields.Add("personageID", &PersonageVariation::personageID);
    fields.Add("variation", &PersonageVariation::variation);
    fields.Add("questForUnlock", &PersonageVariation::questForUnlock);
    fields.Add("silent", &PersonageVariation::silent);
    fields.Add("localeName", &PersonageVariation::localeName);
    fields.Add("listIcon", &PersonageVariation::listIcon);
    fields.Add("notifyIcon", &PersonageVariation::notifyIcon);
    fields.Add("infoIcon", &PersonageVariation::infoIcon);
    fields.Add("localeInfo", &PersonageVariation::localeInfo);
}

void PersonagesModel::PersonageModel::Describe(Fields<PersonageModel>& fields)
{
    fields.Add("id", &PersonageModel::id);
    fields.Required("variations", &PersonageModel::variations);
    // Has to wait until the whole character is read, as it needs both the id and the variations.
    fields.AfterRead(&PersonageModel::MarkVariations);
}

void PersonagesModel::PersonageModel::MarkVariations()
{
    // Any id read for a variation is overwritten. This happens once, after reading, so a variation
    // added later must be given its id by whoever adds it.
    for (PersonageVariation& variation : variations)
        variation.personageID = id;
}

void PersonagesModel::Describe(Fields<PersonagesModel>& fields)
{
    fields.Add("personages", &PersonagesModel::personages);
}

const PersonagesModel::PersonageModel* PersonagesModel::GetPersonageByID(std::string_view id) const
{
    // The answer points into the list and ends when that is changed.
    return FindBy(personages, &PersonageModel::id, id);
}

void CharacterEmotionDependAnimation::Describe(Fields<CharacterEmotionDependAnimation>& fields)
{
    fields.Add("DialogEmotionId", &CharacterEmotionDependAnimation::DialogEmotionId);
    fields.ByName("AnimationKey", &CharacterEmotionDependAnimation::AnimationKey);
    fields.Add("Loop", &CharacterEmotionDependAnimation::Loop);
}

void CharacterAnimationEmotionModel::Describe(Fields<CharacterAnimationEmotionModel>& fields)
{
    fields.Add("CharacterId", &CharacterAnimationEmotionModel::CharacterId);
    fields.Add("Links", &CharacterAnimationEmotionModel::Links);
}

} // namespace game
