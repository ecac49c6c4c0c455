/*
 * Watches for the world scene and offers a booster when the player's next level is the one that
 * unlocks it. The scene handler queues an action, the action opens the window, and its closing
 * marks the booster, shows the reward window, saves and starts watching again through Reset.
 */
#include "meta/economy/rewards/unlock_boosters_controller.h"

#include "core/core_application.h"
#include "core/dispatch/action_system_controller.h"
#include "core/game_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/rewards/reward_window_parameter.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"

namespace game {
namespace {

int NextLevel()
{
    return User().NextMatch3Level();
}

bool CheckAllUnlocked()
{
    // Both must hold: each saved booster is unlocked, and no configured one has its level still
    // ahead. With next level 10, a booster for level 12 keeps the watch going.
    return std::ranges::all_of(User().boosters, &GameFieldUserBoosterData::alreadyUnlock) &&
           std::ranges::none_of(Config().Boosters.GamefieldBoosters,
                                [](const auto& booster) { return booster.match3LevelToUnlock > NextLevel(); });
}

} // namespace

UnlockBoostersController::UnlockBoostersController()
{
    if (!CoreApplication::EditorMode() && !CoreApplication::TestLevelPath() && !CoreApplication::NoMetaBuild)
        Reset();
}

void UnlockBoostersController::Reset()
{
    if (!CheckAllUnlocked())
        Views().SceneShown.Connect(this, &UnlockBoostersController::OnSceneShownHandler);
}

void UnlockBoostersController::OnSceneShownHandler(Scene scene)
{
    if (scene != Scene::World)
        return;
    for (const GamefieldBoosterModel& booster : Config().Boosters.GamefieldBoosters) {
        const auto* saved = User().FindBooster(booster.type);
        // The level must match exactly, and a booster with no saved entry is passed over. The
        // action refers to the config entry itself, which must outlive it.
        if (saved && !saved->alreadyUnlock && booster.match3LevelToUnlock == NextLevel())
            ActionSystemController::AddAction(Priority::UnlockBoosters, [this, &booster] { ShowWindow(booster); });
    }
}

void UnlockBoostersController::ShowWindow(const GamefieldBoosterModel& booster)
{
    _currentBooster = &booster;
    // Stops further scene changes from queueing the same booster while its window is open; Reset
    // connects again after the closing.
    Views().SceneShown.Disconnect(this);
    Views().Show(Window::UnlockBoosters, booster, this);
}

void UnlockBoostersController::OnWindowClosed(Window window, bool wasWindowActionSuccessful)
{
    // The mark must be set before the save, which should contain it, and before Reset, which reads
    // it to decide whether to go on watching.
    if (window == Window::UnlockBoosters && wasWindowActionSuccessful)
        User().FindBooster(_currentBooster->type)->alreadyUnlock = true;
    ShowRewardWindow();
    Game().UserController().SaveUserData();
    Reset();
}

void UnlockBoostersController::ShowRewardWindow() const
{
    auto pack = std::make_shared<RewardModel>();
    pack->rewards = {
        std::make_shared<GamefieldBoosterRewardItem>(_currentBooster->type, _currentBooster->amountInPack)};
    Views().Show(
        Window::Reward,
        RewardWindowParameter{.RewardModel = pack, .WithoutBox = true, .RewardType = RewardType::UNLOCK_BOOSTERS});
}

} // namespace game
