#pragma once

#include "model/story/scenario_steps.h"

namespace game {

/// One line of a dialogue, and who is on screen while it shows.
struct PhraseModel {
    enum class Direction : signed char { Left = -1, Right = 1 };

    struct DialogParticipant {
        static void Describe(Fields<DialogParticipant>& fields);

        std::string Id;
        bool IsSpeaker = false;
        Direction Look{};
    };

    static void Describe(Fields<PhraseModel>& fields);

    std::string TextId;
    std::vector<DialogParticipant> ParticipantsOnLeft;
    std::vector<DialogParticipant> ParticipantsOnRight;
    std::vector<ScenarioStepModel::PersonageAnimationScenarioStep> WorldAnimations;
};

/// A run of phrases, and the answers that lead on from it. Without answers it ends the dialogue.
struct DialogBranch {
    struct DialogContinuation {
        static void Describe(Fields<DialogContinuation>& fields);

        std::string AnswerTextId;
        std::string ContinuationBranchId;
    };

    static void Describe(Fields<DialogBranch>& fields);

    std::string Id;
    std::vector<PhraseModel> Phrases;
    std::vector<DialogContinuation> Fork;
    bool ShowForkTutorial = false;
};

struct DialogsModel {
    static void Describe(Fields<DialogsModel>& fields);

    std::shared_ptr<DialogBranch> GetDialogModelById(std::string_view id) const;

    std::vector<std::shared_ptr<DialogBranch>> Dialogs;
};

} // namespace game
