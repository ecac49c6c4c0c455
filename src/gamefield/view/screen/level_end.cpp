// The level screen's part in the end of a level: what is paid and saved, and which window follows.
#include "core/core_application.h"
#include "core/dispatch/coroutine_helper.h"
#include "core/game_controller.h"
#include "core/sound/sound_manager.h"
#include "gamefield/rules/game_field_logic_controller.h"
#include "gamefield/view/flow/game_field_consts.h"
#include "gamefield/view/hud/match3_goals_panel_controller.h"
#include "gamefield/view/screen/game_field_component_controller.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/events/events_controller.h"
#include "meta/economy/events/moneybox/moneybox_event_controller.h"
#include "meta/economy/events/moneybox/moneybox_magic_time_window_controller.h"
#include "model/config/reward_items.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "services/statistics/statistic_controller.h"

#include <utility>

namespace game {
namespace {

std::shared_ptr<RewardModel> RewardOf(std::vector<std::shared_ptr<IReward>> items)
{
    auto reward = std::make_shared<RewardModel>();
    reward->rewards = std::move(items);
    return reward;
}

MoneyData& MoneyOf(const RewardModel& reward)
{
    return reward.GetReward<MoneyRewardItem>()->reward;
}

/// The raised level, its money and its star reach the disk together, or not at all.
void BookWin(UserData& user)
{
    LevelData& level = *user.LevelData;
    const int money = level.isHard ? GameFieldConsts::HardLevelGoldReward : GameFieldConsts::SimpleLevelGoldReward;
    level.winReward = RewardOf({std::make_shared<MoneyRewardItem>(money), std::make_shared<StarsRewardItem>(1)});
    level.additionalWinReward = RewardOf({std::make_shared<MoneyRewardItem>(0)});

    const auto oneSave = Game().UserController().HoldSaves();
    user.SetMaxCompletedMatch3Level(user.NextMatch3Level());
    level.winReward->Apply(user, RewardType::LEVEL_REWARD);
    user.openedLevelTime = 0;
    user.levelAttempts = 0;
}

/// The win reward was paid already and only shows the total; the additional one is paid by the last window.
void AddBonusCoins(int coins)
{
    for (const auto& reward : {User().LevelData->winReward, User().LevelData->additionalWinReward})
        MoneyOf(*reward).SetValue(MoneyOf(*reward).Value() + coins);
}

Task<> LeaveMoneybox()
{
    co_await Views().AsyncHide(Window::MoneyboxMagicTime, false);
    Views().Show(Window::CompletedLevelMagicTime);
}

Routine ReturnToWorld()
{
    Hub().LoaderController().StartLoading(Scene::World);
    co_await Wait(GameFieldConsts::CurtainsSeconds);
    Views().Show(Scene::World);
}

} // namespace

void GameFieldComponentController::EndGame(LevelData::END_RESON reason, MagicTimeModeType magicTimeMode)
{
    if (magicTimeMode != MagicTimeModeType::NO_MAGICTIME && magicTimeMode == _lastMagicTimeMode)
        return;
    _lastMagicTimeMode = magicTimeMode;
    Logic().SetMagicTimeMode(magicTimeMode);

    // A level that is over can no longer be given up.
    if (Views().IsShowing(Window::QuitLevel))
        Views().Hide(Window::QuitLevel);

    if (reason == LevelData::END_RESON::LOSE)
        Lose();
    else if (reason == LevelData::END_RESON::WIN && magicTimeMode == MagicTimeModeType::MAGIC_TIME_1)
        Win();
    else if (reason == LevelData::END_RESON::WIN && magicTimeMode == MagicTimeModeType::MAGIC_TIME_3)
        CompeteMagicTime();
}

void GameFieldComponentController::Lose()
{
    Views().Show(Window::LevelPreFailed, std::function<void()>(&MovesPurchaseDecline));
    SoundManager::FadeOutAndStopSoundByType(AudioMixerType::Music);
}

void GameFieldComponentController::MovesPurchaseDecline()
{
    {
        const auto oneSave = Game().UserController().HoldSaves();
        User().life.Add(-1);
        User().openedLevelTime = 0;
    }
    Statistics().SendLevelEvent("lose", false);
}

void GameFieldComponentController::Win()
{
    BookWin(User());
    if (CoreApplication::IsPlayTestBuild()) {
        ContinueMagicTime();
        CoroutineHelper::Instance().StartRoutine(ReturnToWorld());
    } else {
        Views().Show(Window::CompleteLevelPopUp);
    }
    SoundManager::FadeOutAndStopSoundByType(AudioMixerType::Music);
    Statistics().SendLevelEvent("win", false);
}

void GameFieldComponentController::ContinueMagicTime()
{
    User().LevelData->additionalWinReward->Apply(User(), RewardType::ADDITIONAL_LEVEL_REWARD);
    Logic().ContinueMagicTime();
}

void GameFieldComponentController::AddRewardMoney(int addValue, float delay)
{
    const int payment = ++_bonusPayments;
    _waitingBonus.emplace(payment, addValue);
    StartRoutine(AddRewardMoneyAfter(payment, delay));
}

/// Adds the coins as they land, unless the end of the bonus turn has added them already.
Routine GameFieldComponentController::AddRewardMoneyAfter(int payment, float delay)
{
    co_await Wait(delay);
    if (const auto waiting = _waitingBonus.extract(payment))
        AddBonusCoins(waiting.mapped());
}

void GameFieldComponentController::AddWaitingBonus()
{
    for (const auto& [payment, coins] : std::exchange(_waitingBonus, {}))
        AddBonusCoins(coins);
}

Task<> GameFieldComponentController::CompeteMagicTime()
{
    unLockGUI();
    if (Views().IsShowing(Window::CompleteLevelPopUp))
        co_await Views().AsyncHide(Window::CompleteLevelPopUp, false);
    ShowNextWindow();
}

void GameFieldComponentController::ShowNextWindow()
{
    // A skip and the end of the bonus turn may both lead here.
    if (Logic().Disposed())
        return;
    // Coins still in flight when the bonus turn ends count all the same, and before any window reads the reward.
    AddWaitingBonus();

    const auto* moneybox = Game().EventsController().GetEventController<MoneyboxEventController>();
    if (moneybox && !moneybox->IsMax())
        Views().Show(Window::MoneyboxMagicTime,
                     MoneyboxMagicTimeParams{MoneyOf(*User().LevelData->winReward).Value(), LeaveMoneybox});
    else
        Views().Show(Window::CompletedLevelMagicTime);
    // The goals panel moves away with the level's end as it was, not as the field's reset leaves it.
    if (auto* goals = Views().Get<Match3GoalsPanelController>(UiPanel::Match3GoalsPanel))
        goals->StopFollowing();
    Destroy();
}

} // namespace game
