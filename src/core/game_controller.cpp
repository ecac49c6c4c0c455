/*
 * Fills the set of game controllers in one pass, one after another, and picks the advertising
 * service by the kind of build.
 */
#include "core/game_controller.h"

#include "core/core_application.h"
#include "gamefield/view/flow/start_level_controller.h"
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

namespace game {

void GameController::CreateControllers()
{
    // `game::` is needed where an accessor of this class has the same name as the type, since
    // inside a method the plain name finds the accessor.
    Create<game::UserController>();
    Create<game::StartLevelController>();
    Create<game::QuestController>();
    Create<game::ScenarioController>();
    Create<game::TutorialController>();
    Create<game::RewardController>();
    Create<game::EventsController>();
    Create<game::SalesController>();
    Create<DailyBonusController>();
    Create<RateUsController>();
    Create<game::PreWatchController>();
    Create<UnlockBoostersController>();

    // Decided once, so the test flag must be set before this runs. Both kinds are provided under
    // the base type, which is how `AdvertisingController()` finds either.
    if (CoreApplication::IsTestBuild())
        Provide<BaseAdvertisingController>(std::make_shared<MockAdvertisingController>());
    else
        Provide<BaseAdvertisingController>(std::make_shared<game::AdvertisingController>());
}

} // namespace game
