/*
 * Shows the week that holds today's place and turns the first tap into the reward. The tap runs a
 * fixed chain: the cover spins off, the items move to the main canvas, the frame shrinks, the
 * reward is applied, and the window hides. The place in the calendar comes in as an argument and
 * is only read here. Everything after the tap depends on the cells that HandleArguments has
 * filled.
 */
#include "meta/economy/daily_bonus/daily_bonus_window_controller.h"

#include "core/game_controller.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "gui/view_manager.h"
#include "meta/economy/daily_bonus/daily_bonus_item_presenter.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/economy/rewards/reward_item_presenter.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float GrowSeconds = 0.2f;
constexpr float PunchAmount = 0.1f;
constexpr float PunchSeconds = 0.2f;
constexpr float ShrunkScale = 0.8f;
constexpr float ShrinkSeconds = 0.3f;
constexpr float HintRaiseSeconds = 0.3f;

/// Credits the day's reward, and presents it under a hint to come back tomorrow.
Task<> PresentBonus(std::shared_ptr<RewardModel> reward, std::vector<Ref<RewardItemPresenter>> items)
{
    Views().HidePanels(false);
    const Ref<BaseUIController> hint = Views().Show(UiPanel::DailyBonusHintPanel);
    // The cells had switched the trails off; they are needed again before the items are presented.
    for (const auto& item : items)
        item->EnableTrailEffect(true);
    Game().RewardController().ApplyReward({.RewardModel = reward, .WithoutBox = true, .Presenters = items}, true,
                                          false);
    Views().Show(UiPanel::BlockingBackground);

    // By then the reward window has opened over it.
    co_await Delay(HintRaiseSeconds);
    // The hint is tested only after the wait, since it may have gone in the meantime.
    if (hint)
        hint->GetNode().SetAsLastSibling();
}

} // namespace

REGISTER_COMPONENT(DailyBonusWindowController);

void DailyBonusWindowController::Describe(Fields<DailyBonusWindowController>& fields)
{
    fields.Required("frame", &DailyBonusWindowController::_frame);
    fields.Required("rewardItemPresenter", &DailyBonusWindowController::_rewardItemPresenter);
    fields.Required("dailyBonusPresenters", &DailyBonusWindowController::_dailyBonusPresenters);
}

Task<> DailyBonusWindowController::Show()
{
    // The frame starts from nothing, grows for 0.2 seconds and then punches for another 0.2. The
    // sequence is not awaited, so the base class shows the window alongside it.
    _frame->SetLocalScale(0);
    engine::Sequence(this)
        .Append(tween::Scale(_frame, 1, GrowSeconds))
        .Append(tween::PunchScale(_frame, Vec3(PunchAmount), PunchSeconds));
    return BaseUIController::Show();
}

Task<> DailyBonusWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void DailyBonusWindowController::HandleArguments(Args argument)
{
    _day = argument.day;
    // Rounds down to the start of the week: place 9 gives 9 - 2 = 7, so the cells show places 7 to
    // 13.
    const int firstDay = _day - _day % DaysInWeek;
    // The template must list at least seven cells, or `at` throws.
    for (int i = 0; i < DaysInWeek; ++i)
        InitPresenter(*_dailyBonusPresenters.at(i), firstDay + i);
    Report("show");
}

void DailyBonusWindowController::InitPresenter(DailyBonusItemPresenter& cell, int day)
{
    using enum DailyBonusState;
    cell.Init(*Config().DailyBonus.days.at(day), *_rewardItemPresenter);
    // With today at 9, places 7 and 8 are taken, 9 is active and 10 to 13 are closed.
    cell.SetState(day < _day ? Taken : day == _day ? Active : Closed);
}

void DailyBonusWindowController::OnPointerClick(const engine::PointerEvent&)
{
    // The flag is never cleared, so further taps during the animation cannot apply the reward a
    // second time.
    if (!std::exchange(_clicked, true))
        OpenRewardWindow();
}

Task<> DailyBonusWindowController::OpenRewardWindow()
{
    // The cell is found by its place within the week: 9 % 7 is 2, the third cell.
    const Ref<DailyBonusItemPresenter> today = _dailyBonusPresenters.at(_day % DaysInWeek);
    co_await today->GetReward();

    // The items outlive this window.
    const std::vector<Ref<RewardItemPresenter>> items = today->Items();
    for (const auto& item : items)
        item->GetNode().SetParent(Views().MainCanvas().GetNode(), engine::Keep::World);
    Report("click");

    co_await tween::Scale(_frame, ShrunkScale, ShrinkSeconds);
    // This is not awaited, so the window need not wait for the hint to be raised before it hides.
    // The reward and the items are passed by value and do not depend on the window.
    PresentBonus(Config().DailyBonus.days.at(_day), items);
    Views().AsyncHide(Window::DailyBonus, false);
}

void DailyBonusWindowController::Report(std::string_view action) const
{
    // Places count from 0 but are reported from 1, so place 9 is sent as 10.
    Statistics().SendActionsEvent("daily_bonus", action, User().statisticData.dailyBonusDay, _day + 1);
}

} // namespace game
