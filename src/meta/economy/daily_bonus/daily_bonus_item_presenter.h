#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

class RewardItemPresenter;
class RewardModel;

enum class DailyBonusState { Taken, Active, Closed };

/// One day in the calendar of the daily bonus: ticked off, today's under its cover, or still a secret.
class DailyBonusItemPresenter final : public Component {
public:
    static void Describe(Fields<DailyBonusItemPresenter>& fields);

    /// Fills the cell with a hidden copy of `itemView` for each item of the day.
    void Init(const RewardModel& day, const RewardItemPresenter& itemView);
    void SetState(DailyBonusState state);

    /// Shows the items, and ends when their cover has spun away.
    Task<> GetReward();

    const std::vector<Ref<RewardItemPresenter>>& Items() const { return _rewardItemPresenters; }

private:
    Ref<Image> _background;
    Ref<Node> _cover;
    Ref<Node> _questionMarkImage;
    Ref<Node> _glow;
    Ref<Label> _title;
    Ref<Node> _rewardImageTransform;
    /// The number in the title.
    int _dayIndex = 0;
    std::vector<Ref<RewardItemPresenter>> _rewardItemPresenters;
};

} // namespace game
