#pragma once

#include "core/vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Why a character speaks.
enum class TypeOfSpeakReaction { DEFAULT, GENERAL, ABOUTCONSTRUCTION, INTERACTION, BUYING, SCENARIO };

/// What is said about one construction: in passing, once it is bought, and when it is tapped.
struct ConstructionAssociatedPhrases {
    static void Describe(Fields<ConstructionAssociatedPhrases>& fields);

    std::string ConstructionId;
    std::vector<std::string> Common;
    std::vector<std::string> Purchase;
    std::vector<std::string> Interaction;
};

/// All that one speaker may say, as terms.
struct Repertoire {
    static void Describe(Fields<Repertoire>& fields);

    const ConstructionAssociatedPhrases* GetSpecific(std::string_view constructionId) const;

    std::vector<std::string> Common;
    std::vector<ConstructionAssociatedPhrases> Specific;
};

/// A named character has phrases of its own, and never falls back on those of the crowd.
struct UniquePhrases : Repertoire {
    static void Describe(Fields<UniquePhrases>& fields);

    std::string CharacterId;
};

/// What passers-by say.
struct MobsPhrasesModel : Repertoire {
    static void Describe(Fields<MobsPhrasesModel>& fields);

    const UniquePhrases* GetUnique(std::string_view characterId) const;

    /// A phrase for the occasion, from the crowd's when `characterId` is empty. When there is none it logs an error
    /// and answers an empty text.
    std::string GetRandomizedPhraseId(TypeOfSpeakReaction typeOfSpeech, std::string_view constructionId,
                                      std::string_view characterId) const;

    float SecondsBetweenMobsPhrases = 0;
    float DisplayDurationInSeconds = 0;
    std::vector<UniquePhrases> Unique;
};

} // namespace game
