/*
 * Fills `game` with the controllers of the rules and hands the services below them functions
 * through which to reach the story and the level. The world asks through `WorldStory`, the popup
 * dispatch through the two functions given to `WaitFor`, and the back key through the function
 * given at its creation. Most of these look up what they need at the time of the call. Those of
 * `WorldStory` hold a reference to the scenario controller instead, so they may be called only
 * while it lives.
 */
#include "startup/game_controllers.h"

#include "core/back_key_controller.h"
#include "core/core_application.h"
#include "core/dispatch/action_system_controller.h"
#include "core/game_controller.h"
#include "gamefield/view/flow/start_level_controller.h"
#include "gamefield/view/hud/match3_settings_panel_controller.h"
#include "gui/view_manager.h"
#include "meta/economy/daily_bonus/daily_bonus_controller.h"
#include "meta/economy/events/events_controller.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/economy/rewards/unlock_boosters_controller.h"
#include "meta/economy/sales/sales_controller.h"
#include "meta/story/quest_controller.h"
#include "meta/story/scenario_controller.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "model/saving/user_controller.h"
#include "services/commerce/advertising_controller.h"
#include "services/rate_us_controller.h"
#include "world/constructions/pre_watch_controller.h"
#include "world/scene/world_story.h"

namespace game {
namespace {

/// The world asks the story, which is built above it, through the hub's `WorldStory`.
void WireTheWorldToTheStory(ScenarioController& scenarios)
{
    auto& story = Hub().Create<WorldStory>();
    story.IsScenarioPlaying = [&scenarios] { return scenarios.IsScenarioInProgress(); };
    story.PlayScenario = [&scenarios](std::shared_ptr<ScenarioItemModel> scenario, std::function<void()> ended) {
        // The handler below holds the listener that it is connected under, so the listener stays
        // alive after this function returns.
        auto listener = std::make_shared<Object>();
        scenarios.ScenarioEnd.Connect(listener.get(), [listener, ended = std::move(ended)]() mutable {
            // Ends the handler's hold on its own listener, but only when this call returns, so the
            // listener still lives while `ended` runs.
            const auto keep = std::move(listener);
            if (ended)
                ended();
        });
        // The handler is connected before the start, so an end raised during the start itself is
        // heard too.
        if (scenarios.StartScenario(std::move(scenario)))
            return true;
        // Left connected, the handler would call `ended` at the end of some other scenario, though
        // the caller has been told that its own did not start.
        scenarios.ScenarioEnd.Disconnect(listener.get());
        return false;
    };
}

/// Popups wait for the tutorials and the scenarios, which are built above the dispatch.
void HoldPopupsForTheStory()
{
    Hub().Get<ActionSystemController>().WaitFor({
        .IsPlaying =
            [] {
                return Game().TutorialController().IsTutorialActive() ||
                       Game().ScenarioController().ScenarioInProgress();
            },
        .WhenSomethingEnds =
            [](const Object& listener, const std::function<void()>& wake) {
                // Either of the two may be the last to end, so both wake the popups.
                Game().TutorialController().tutorialComplete.Connect(&listener, wake);
                Game().ScenarioController().ScenarioEnd.Connect(&listener, wake);
            },
    });
}

/// With no window open, the back key opens the pause of the level that shows, which is built above the core.
void OpenTheLevelsPause()
{
    ViewManager& views = Views();
    if (auto* pause = views.Get<Match3SettingsPanelController>(UiPanel::Match3SettingsPanel); pause && views.IsActive())
        pause->OpenPause();
}

} // namespace

void CreateGameControllers(GameController& game)
{
    game.Create<UserController>();
    game.Create<StartLevelController>();
    game.Create<QuestController>();
    WireTheWorldToTheStory(game.Create<ScenarioController>());
    game.Create<TutorialController>();
    HoldPopupsForTheStory();
    game.Create<BackKeyController>(OpenTheLevelsPause);
    game.Create<RewardController>();
    game.Create<EventsController>();
    game.Create<SalesController>();
    game.Create<DailyBonusController>();
    game.Create<RateUsController>();
    game.Create<PreWatchController>();
    game.Create<UnlockBoostersController>();

    // Either one is provided under the base type, so whoever asks for adverts need not know which
    // was chosen. The test mark has to be set before this point.
    if (CoreApplication::IsTestBuild())
        game.Provide<BaseAdvertisingController>(std::make_shared<MockAdvertisingController>());
    else
        game.Provide<BaseAdvertisingController>(std::make_shared<AdvertisingController>());
}

} // namespace game
