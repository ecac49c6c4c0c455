/*
 * Compares the app's version with the store's and, once the world scene is up, queues either a
 * request to update or a reward for having done so. The downloaded model and the scene signal may
 * arrive in either order, so both call TryToShowWindow, which acts only when it has the two.
 */
#include "services/updates/hard_update_controller.h"

#include "core/core_application.h"
#include "core/dispatch/action_system_controller.h"
#include "engine/json/fields.h"
#include "engine/net/http_client.h"
#include "engine/storage/settings_store.h"
#include "gui/view_manager.h"
#include "gui/windows/hard_update_reward_window_controller.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "services/static_server.h"

namespace game {
namespace {

// An unknown type still gives a reward object, with an empty list.
std::shared_ptr<RewardModel> GetReward(const HardUpdateModel& update)
{
    auto reward = std::make_shared<RewardModel>();
    reward->id = "hardUpdate";
    if (update.RewardType == "hard")
        reward->rewards.push_back(std::make_shared<MoneyRewardItem>(update.RewardValue));
    else if (update.RewardType == "live")
        reward->rewards.push_back(std::make_shared<EndlessLiveRewardItem>(update.RewardValue));
    else
        Log::Error("Reward type unknown");
    return reward;
}

} // namespace

Task<> HardUpdateController::Check()
{
    // Connected before the request, so a scene shown during the download is not missed.
    Views().SceneShown.Connect(this, &HardUpdateController::Handler_SceneShown);

    const engine::HttpResponse response =
        co_await engine::HttpClient::Current().Get(StaticServerUrl("hard_update.json", "expansions/hard_update.json"));
    if (!response.Succeeded()) {
        Log::Error("hard update: network error: {}", response.error);
        co_return;
    }
    try {
        _hardUpdateModel =
            std::make_shared<HardUpdateModel>(engine::ReadJson<HardUpdateModel>(response.body, "hard_update.json"));
    } catch (const engine::JsonError& error) {
        // The model stays null after bad JSON, so the call below does nothing.
        Log::Warning("hard update check error: {}", error.what());
    }
    TryToShowWindow();
}

void HardUpdateController::Handler_SceneShown(Scene scene)
{
    // Leaving the world resets this, so a late answer waits for the player's return.
    _sceneShowed = scene == Scene::World;
    TryToShowWindow();
}

void HardUpdateController::TryToShowWindow()
{
    if (!_sceneShowed || !_hardUpdateModel)
        return;

    // It is decided once a run, whatever the outcome.
    Views().SceneShown.Disconnect(this);
    if (User().MaxCompletedMatch3Level() < Config().HardUpdateCondition.LevelTrigger)
        return;

    // With store version 121, version 120 is asked to update, while 121 or later gets the reward
    // if the key is present.
    if (CoreApplication::GetIntAppVersion() < _hardUpdateModel->StoreVersion) {
        ActionSystemController::AddAction(Priority::HardUpdate, [] { Views().Show(Window::HardUpdate); });
    } else if (engine::SettingsStore::Current().HasKey(WaitHardUpdateKey)) {
        // The action holds its own reference to the model, and the reward is built only when it
        // runs.
        ActionSystemController::AddAction(Priority::HardUpdateReward, [update = _hardUpdateModel] {
            Views().Show(Window::HardUpdateReward, HardUpdateRewardWindowParams{GetReward(*update)});
        });
    }
}

} // namespace game
