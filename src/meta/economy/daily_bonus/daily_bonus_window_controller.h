#pragma once

#include "engine/ui/events/pointer_event.h"
#include "gui/base_ui_controller.h"

namespace game {

class DailyBonusItemPresenter;
class RewardItemPresenter;

/// The argument of the window `DailyBonus`.
struct DailyBonusArgs {
    /// Today's place in the calendar, from 0.
    int day = 0;
    /// It is the player's first bonus.
    bool showHint = false;
};

/// One week of the daily bonus. A tap anywhere lifts today's cover, and hands what lies under it to the reward window.
class DailyBonusWindowController final : public BaseUIControllerWith<DailyBonusArgs>,
                                         public engine::IPointerClickHandler {
public:
    using Args = DailyBonusArgs;

    static constexpr int DaysInWeek = 7;

    static void Describe(Fields<DailyBonusWindowController>& fields);

    Task<> Show() override;
    Task<> Hide() override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void HandleArguments(Args argument) override;
    void InitPresenter(DailyBonusItemPresenter& cell, int day);
    Task<> OpenRewardWindow();
    void Report(std::string_view action) const;

    Ref<Node> _frame;
    Ref<RewardItemPresenter> _rewardItemPresenter;
    std::vector<Ref<DailyBonusItemPresenter>> _dailyBonusPresenters;
    int _day = 0;
    bool _clicked = false;
};

} // namespace game
