/*
 * Shows the running treasure hunt in a window. Show fetches the event controller before anything
 * else, because the reports, the view and the timer read from it. UpdateView then fills the goal,
 * the texts, the bar and the rewards once, while Update keeps only the remaining time current.
 */
#include "meta/economy/events/treasure_hunt/treasure_hunt_window_controller.h"

#include "core/game_controller.h"
#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "meta/economy/events/event_windows.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_event_controller.h"
#include "meta/economy/rewards/reward_item_presenter.h"
#include "model/config/reward_items.h"

namespace game {

REGISTER_COMPONENT(TreasureHuntWindowController);

void TreasureHuntWindowController::Describe(Fields<TreasureHuntWindowController>& fields)
{
    fields.Required("closeButton", &TreasureHuntWindowController::_closeButton);
    fields.Required("playButton", &TreasureHuntWindowController::_playButton);
    fields.Required("goalBanana", &TreasureHuntWindowController::_goalBanana);
    fields.Required("goalRocket", &TreasureHuntWindowController::_goalRocket);
    fields.Required("timerText", &TreasureHuntWindowController::_timerText);
    fields.Required("progressPresenter", &TreasureHuntWindowController::_progressPresenter);
    fields.Required("sliderText", &TreasureHuntWindowController::_sliderText);
    fields.Required("titleText", &TreasureHuntWindowController::_titleText);
    fields.Required("subTitleText", &TreasureHuntWindowController::_subTitleText);
    fields.Required("greatPrizeText", &TreasureHuntWindowController::_greatPrizeText);
    fields.Required("rewardPresenter", &TreasureHuntWindowController::_rewardPresenter);
}

Task<> TreasureHuntWindowController::Show()
{
    // Must stay first: Report and UpdateView use the controller without a null check.
    _treasureHuntEventController = Game().EventsController().ShareEventController<TreasureHuntEventController>();
    Report("show");
    _closeButton->Clicked.Connect(this, [this] {
        Report("close");
        CloseToStart(Window::TreasureHuntWindow);
    });
    _playButton->Clicked.Connect(this, [this] {
        Report("play");
        PlayFrom(Window::TreasureHuntWindow);
    });
    UpdateView();
    // Fills the timer at once, so that the window does not open with the template's text.
    Update();
    return BaseUIController::Show();
}

Task<> TreasureHuntWindowController::Hide()
{
    Report("hide");
    return BaseUIController::Hide();
}

void TreasureHuntWindowController::Update()
{
    // The controller is null until Show has run, and an update before that leaves the timer alone.
    if (_treasureHuntEventController)
        ShowTimeLeft(*_timerText, _treasureHuntEventController->GetRemainingServerTime());
}

void TreasureHuntWindowController::UpdateView()
{
    const TreasureHuntEventController& hunt = *_treasureHuntEventController;
    // There are two looks only: each goal type other than Banana gets the rocket and its texts.
    const bool isBanana = hunt.GetProto().goalType == TreasureHuntEventGoalType::Banana;
    _goalBanana->SetActive(isBanana);
    _goalRocket->SetActive(!isBanana);
    _titleText->SetTerm(isBanana ? "ProgressiveReward_WindowTitle" : "ProgressiveReward_WindowTitle_Rockets");
    _subTitleText->SetTerm(isBanana ? "ProgressiveReward_WindowSubtitle_Bananas"
                                    : "ProgressiveReward_WindowSubtitle_Rockets");
    ShowGreatPrize();

    // Without a current step the bar, its text and the reward keep what they had. With 3 goals
    // collected of 10, the bar stands at 3 in a range of 0 to 10 and the text reads "3/10".
    if (const TreasureHuntEventStepModel* step = hunt.CurrentStep()) {
        _progressPresenter->SetRange(0, float(step->goalsCount));
        _progressPresenter->SetValue(float(hunt.GetData().collectedGoals));
        _sliderText->SetText(fmt::format("{0}/{1}", hunt.GetData().collectedGoals, step->goalsCount));
        // Only the first reward of the step is shown, and the list must not be empty.
        _rewardPresenter->Init(step->rewardModel->rewards.front());
    }
}

// Takes the first reward of the last step as the great prize, so the config needs at least one
// step with one reward. The label can show only an amount of money: for another kind of reward the
// cast gives null, the event's id is logged and no amount appears.
void TreasureHuntWindowController::ShowGreatPrize()
{
    const TreasureHuntEventModel& model = _treasureHuntEventController->GetProto();
    const auto* money =
        dynamic_cast<const MoneyRewardItem*>(model.StepsProto.back().rewardModel->rewards.front().get());
    if (!money)
        Log::Error("The great prize of {} is not money", model.Id);
    if (money)
        ShowAmount(*_greatPrizeText, money->reward.Value());
    else
        _greatPrizeText->SetText("");
}

void TreasureHuntWindowController::Report(std::string_view action) const
{
    _treasureHuntEventController->SendStatistic("treasure_hunt_event_window", action);
}

} // namespace game
