#pragma once

#include "core/vocabulary.h"
#include "model/story/animation_key.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The characters that speak, and what the diary says about them as the story goes on.
struct PersonagesModel {
    struct PersonageVariation {
        static void Describe(Fields<PersonageVariation>& fields);

        std::string personageID; ///< That of its personage, whatever the file says.
        std::string variation;
        std::string questForUnlock;
        bool silent = false; ///< Is not announced.
        std::string localeName;
        std::string listIcon;
        std::string notifyIcon;
        std::string infoIcon;
        std::string localeInfo;
    };

    struct PersonageModel {
        static void Describe(Fields<PersonageModel>& fields);

        std::string id;
        std::vector<PersonageVariation> variations;

    private:
        void MarkVariations();
    };

    static void Describe(Fields<PersonagesModel>& fields);

    const PersonageModel* GetPersonageByID(std::string_view id) const;

    std::vector<PersonageModel> personages;
};

struct CharacterEmotionDependAnimation {
    static void Describe(Fields<CharacterEmotionDependAnimation>& fields);

    std::string DialogEmotionId;
    game::AnimationKey AnimationKey{};
    bool Loop = false;
};

/// Which animation a character plays in the world for each emotion of a dialogue.
struct CharacterAnimationEmotionModel {
    static void Describe(Fields<CharacterAnimationEmotionModel>& fields);

    std::string CharacterId;
    std::vector<CharacterEmotionDependAnimation> Links;
};

} // namespace game
