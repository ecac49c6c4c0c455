#pragma once

#include "core/vocabulary.h"
#include "model/config/reward_items.h"

#include <optional>

namespace game {

/// The side of a speech bubble that has the tail.
enum class SlotBubblePos { Left, Top, Right, Bottom };

/// An investigation: a picture with areas of interest, in which the player answers a question for every slot.
struct InvestigationModel {
    struct Phrase {
        enum class Position { Left, Right };

        static void Describe(Fields<Phrase>& fields);

        std::string Id;
        Position Side{};
    };

    struct SlotAnswer {
        static void Describe(Fields<SlotAnswer>& fields);

        std::string IconId;
        InvestigationModel::Phrase Phrase;
    };

    struct Slot {
        static void Describe(Fields<Slot>& fields);

        std::string StartDialogId;
        InvestigationModel::Phrase Phrase;
        int RightAnswerIndex = 0;
        std::string LocalizationKey;
        Vec2 BubbleOffset{0};
        SlotBubblePos BubbleTailPos = SlotBubblePos::Bottom;
        std::vector<SlotAnswer> Answers;
        std::vector<MoneyRewardItem> AttemptRewards; ///< By the number of attempts it took.

        /// What the slot pays after `attempts` wrong answers: a table shorter than that pays its last entry, an
        /// empty one pays 0.
        MoneyRewardItem RewardFor(int attempts) const;
    };

    /// Most answers a slot may offer: the reward toast names no try after the fifth.
    static constexpr int MaxAnswers = 5;
    /// The term of the word for a try ("First" ... "Fifth"); later tries take the last one.
    static std::string TryTerm(int attempts);

    struct Snapshot {
        static void Describe(Fields<Snapshot>& fields);

        std::string ImageId;
        Vec2 Position{0};
    };

    struct AreaOfInterest : Snapshot {
        static void Describe(Fields<AreaOfInterest>& fields);

        std::vector<Slot> Slots;
    };

    static void Describe(Fields<InvestigationModel>& fields);

    std::string Id;
    std::string BackgroundId;
    std::string CompletionDialogId;
    std::vector<AreaOfInterest> AreasOfInterest;
    std::vector<Snapshot> AfterCompletionSnapshots;
    std::optional<MoneyRewardItem> PerfectCompletionReward;

    /// What makes this investigation unplayable or unfair, one line each; empty when it is sound.
    std::vector<std::string> Problems() const;
};

} // namespace game
