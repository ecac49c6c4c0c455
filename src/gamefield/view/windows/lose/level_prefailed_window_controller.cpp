/*
 * Runs both the window for a level out of moves and the one for quitting, told apart by
 * _thisWindow. Show fills in the offer of more moves; accepting it either buys them and continues
 * the level, or leads to the bank and back here. Each decline goes through ProcessNextPanel, which
 * moves _stage forward past warnings that do not apply, until GiveUp ends the level. The level may
 * be won behind the quit window or the bank, so IsWon is asked again before giving up there or
 * coming back.
 */
#include "gamefield/view/windows/lose/level_prefailed_window_controller.h"

#include "core/game_controller.h"
#include "core/hub.h"
#include "core/number_format.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gamefield/rules/model/level_data.h"
#include "gamefield/view/hud/match3_goal_presenter.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gamefield/view/windows/lose/level_prefailed_events_panel.h"
#include "gui/script_localization.h"
#include "gui/view_manager.h"
#include "meta/economy/bank/bank_open_parameters.h"
#include "meta/economy/events/events_controller.h"
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_event_controller.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"
#include "services/commerce/purchase_controller.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

constexpr float StageFromScale = 0.8f;
constexpr float StageGrowSeconds = 0.3f;

/// The argument of a window that comes back from the bank.
struct AfterBank {
    // Carried through the bank, so that the reopened window gives up in the same way as the first
    // one.
    GiveUpAction giveUp;
};

/// A cascade plays on behind the quit window and the bank, and may win the level.
bool IsWon(const LevelData& level)
{
    // A level without goals counts as won, since all_of is true for an empty list.
    return std::ranges::all_of(level.goals, &GoalData::IsGoalReached);
}

// May be null, which both callers test before they use it.
TreasureHuntEventController* TreasureHunt()
{
    return Game().EventsController().GetEventController<TreasureHuntEventController>();
}

void BookQuit()
{
    UserData& user = User();
    user.life.Add(-1);
    user.openedLevelTime = 0;
    // A time that is already set is kept, so losing another life does not move the starting point
    // of an earlier one.
    if (user.life.LastSpentLifeTimer == 0)
        user.life.LastSpentLifeTimer = ServerController::GetServerTimeInMilliseconds().LocalTime;
    Statistics().SendLevelEvent("quit", false);
}

} // namespace

REGISTER_COMPONENT(LevelPrefailedWindowController);

void LevelPrefailedWindowController::Describe(Fields<LevelPrefailedWindowController>& fields)
{
    fields.Required("thisWindow", &LevelPrefailedWindowController::_thisWindow);
    fields.Add("giveUpButton", &LevelPrefailedWindowController::_giveUpButton);
    fields.Add("closeButton", &LevelPrefailedWindowController::_closeButton);
    fields.Required("continueButton", &LevelPrefailedWindowController::_continueButton);
    fields.Add("quitCloseButton", &LevelPrefailedWindowController::_quitCloseButton);
    fields.Add("quitContinueButton", &LevelPrefailedWindowController::_quitContinueButton);
    fields.Required("goalsPanel", &LevelPrefailedWindowController::_goalsPanel);
    fields.Required("goalPrefab", &LevelPrefailedWindowController::_goalPrefab);
    fields.Required("price", &LevelPrefailedWindowController::_price);
    fields.Required("movesCountTextField", &LevelPrefailedWindowController::_movesCountTextField);
    fields.Required("penaltyImage", &LevelPrefailedWindowController::_penaltyImage);
    fields.Required("talwyn", &LevelPrefailedWindowController::_talwyn);
    fields.Required("eventPanel", &LevelPrefailedWindowController::_eventPanel);
}

void LevelPrefailedWindowController::OnCreated()
{
    const auto bind = [this](const Ref<Button>& button, auto action) {
        // Buttons registered with Add may be absent from a template and are skipped here.
        if (button)
            button->Clicked.Connect(this, action);
    };
    bind(_giveUpButton, [this] { Decline("give_up"); });
    bind(_closeButton, [this] { Decline("close"); });
    bind(_quitCloseButton, [this] { Decline("quit_close"); });
    bind(_continueButton, [this] { OnContinue(); });
    // Returns to the level as it stands: nothing is bought, and the give-up action does not run.
    bind(_quitContinueButton, [this] { Views().Hide(_thisWindow); });
}

Task<> LevelPrefailedWindowController::ShowWith(std::any argument, WindowReceiver receiver)
{
    // The pointer form of any_cast gives null for another type instead of throwing, which tells a
    // return from the bank from a first opening. The base class then gets a plain GiveUpAction in
    // both cases.
    const auto* afterBank = std::any_cast<AfterBank>(&argument);
    _isAfterBank = afterBank != nullptr;
    return BaseUIControllerWith::ShowWith(afterBank ? std::any(afterBank->giveUp) : argument, std::move(receiver));
}

Task<> LevelPrefailedWindowController::Show()
{
    Statistics().SendActionsEvent(Place(), "show");
    // Coming back from the bank is no new loss, so the sound is not repeated.
    if (!_isAfterBank)
        SoundManager::Play(AudioClipType::lose);
    ShowOffer();
    return BaseUIController::Show();
}

Task<> LevelPrefailedWindowController::Hide()
{
    Statistics().SendActionsEvent(Place(), "hide");
    return BaseUIController::Hide();
}

std::string_view LevelPrefailedWindowController::Place() const
{
    return _thisWindow == Window::LevelPreFailed ? "pre_lose" : "quit";
}

void LevelPrefailedWindowController::ShowOffer()
{
    // Kept for the later steps, so that the price, the purchase and the warnings all concern the
    // same level.
    _level = User().LevelData;
    const BalanceModel& balance = Config().Balance;
    _movesCountTextField->SetText(fmt::format("+{}", balance.AdditionalMovesCount));
    // The price is looked up by the number of purchases already made in this level, as in
    // OnContinue, so the label matches the charge. It is captured by value, leaving the text
    // function independent of this scope.
    _price->SetComposedText([price = balance.GetMovesPrice(_level->movesPurchaseCount).price.Value()] {
        return fmt::format("{} <voffset=-0.1em><size=150%><sprite=0></size></voffset> {}",
                           ScriptLocalization::Match3LevelPrefailedWindow_Continue(), FormatAmount(price));
    });

    for (GoalData& goal : _level->goals)
        _goalPrefab->Clone(goal, *_goalsPanel);
    // With endless lives there is none to lose, so the penalty is not shown.
    _penaltyImage->SetActive(!User().life.IsEndless());
    _eventPanel->SetActive(false);
}

void LevelPrefailedWindowController::OnContinue()
{
    Statistics().SendActionsEvent(Place(), "buy_moves");

    const BalanceModel& balance = Config().Balance;
    if (Hub().PurchaseController().TryPurchase(balance.GetMovesPrice(_level->movesPurchaseCount))) {
        // Raised only after the payment, which was priced with the old count; the next offer then
        // uses the next price. New moves are added to those left: 3 left and 5 bought make 8. They
        // are set before the game continues.
        ++_level->movesPurchaseCount;
        _level->SetMovesCount(_level->MovesCount() + balance.AdditionalMovesCount);
        GameFieldComponentController::Current().ContinueGame();
        return HideWithLoss();
    }

    // Holds copies and not this, because the window is hidden below before the bank calls back. If
    // a cascade has won the level by then, the offer is pointless and does not return.
    const auto comeBack = [window = _thisWindow, giveUp = _giveUpCallback, level = _level] {
        if (!IsWon(*level))
            Views().Show(window, AfterBank{giveUp});
    };
    // A tap on the coins panel may have queued the bank already, without the way back here.
    Views().ForgetQueued(Window::Bank);
    Views().Show(Window::Bank, BankOpenParameters{.Callback = comeBack, .AutoClose = true});
    Views().Hide(_thisWindow);
}

void LevelPrefailedWindowController::Decline(std::string_view action)
{
    // Turning down the first offer is not reported here, only a decline made while a warning is
    // up.
    if (_stage != Stage::Offer)
        Statistics().SendActionsEvent(Place(), action);
    ProcessNextPanel();
}

void LevelPrefailedWindowController::ProcessNextPanel()
{
    // The stage is tested first because the Warn methods also send statistics and fill the panel,
    // so a warning already passed must not run again. With a streak of 2 and no reward within
    // reach, the first decline shows the progress warning and the second gives up. With nothing at
    // stake, the first decline gives up at once.
    if (_stage < Stage::ProgressWarning && WarnOfProgress())
        ShowStage(Stage::ProgressWarning);
    else if (_stage < Stage::RewardWarning && WarnOfReward())
        ShowStage(Stage::RewardWarning);
    else
        GiveUp();
}

/// Answers whether there is a streak, or items of this level, to lose.
bool LevelPrefailedWindowController::WarnOfProgress()
{
    int completedSteps = 0;
    if (auto* streak = Game().EventsController().GetEventController<StartBoostersEventController>()) {
        streak->SendStatistic("event_start_boosters_warning", "show", Place());
        completedSteps = streak->GetCompletedSteps();
    }

    int items = 0;
    TreasureHuntEventGoalType goalType{};
    if (const auto* hunt = TreasureHunt()) {
        goalType = hunt->GetProto().goalType;
        items = hunt->GoalsOf(*_level);
        hunt->SendStatistic("treasure_hunt_warning", "show", items, Place());
    }

    // An event that is not running leaves its number at 0, so this covers both a missing event and
    // one with nothing to lose.
    if (completedSteps == 0 && items == 0)
        return false;
    _eventPanel->ShowStage2(completedSteps, items, goalType);
    return true;
}

/// Answers whether the items of this level would have filled a step of the treasure hunt.
bool LevelPrefailedWindowController::WarnOfReward()
{
    const auto* hunt = TreasureHunt();
    const TreasureHuntEventStepModel* step = hunt ? hunt->CurrentStep() : nullptr;
    if (!step)
        return false;

    // The items of this level are not yet part of collectedGoals. With 8 collected before and 4
    // here, the sum is 12: enough for a step of 10, so the warning appears, but not for one of 15.
    const int items = hunt->GoalsOf(*_level);
    const int collected = hunt->GetData().collectedGoals + items;
    if (collected < step->goalsCount)
        return false;

    hunt->SendStatistic("treasure_hunt_warning_lose_reward", "show", items, Place());
    // Only the first reward of the step is shown, so its list must not be empty.
    _eventPanel->ShowStage3(collected, step->goalsCount, hunt->GetProto().goalType, step->rewardModel->rewards.front());
    return true;
}

void LevelPrefailedWindowController::ShowStage(Stage stage)
{
    // The Warn method has filled the panel by now. Recording the stage is what makes the next
    // decline move on.
    _stage = stage;
    _eventPanel->SetActive(true);
    _talwyn->SetActive(true);
    engine::tween::Scale(_eventPanel->GetNode(), 1.f, StageGrowSeconds).From(Vec3(StageFromScale));
}

void LevelPrefailedWindowController::GiveUp()
{
    // The level was won while the player was deciding, so the quit window just closes: no life is
    // taken and no give-up action runs.
    if (_thisWindow == Window::QuitLevel && IsWon(*_level))
        return Views().Hide(_thisWindow);

    // Calling an empty std::function would throw, and the action is allowed to be empty.
    if (_giveUpCallback)
        _giveUpCallback();
    if (_thisWindow == Window::QuitLevel)
        BookQuit();

    // Stopped here and now, so that a cascade cannot end the level a second time.
    GameFieldComponentController::Current().Destroy();
    Views().Show(Window::LevelFailed);
    HideWithLoss();
}

/// Hides this window, and takes back that of a loss which came while the quit window was away at the bank.
void LevelPrefailedWindowController::HideWithLoss()
{
    Views().Hide(_thisWindow);
    if (_thisWindow == Window::QuitLevel)
        Views().Hide(Window::LevelPreFailed);
}

} // namespace game
