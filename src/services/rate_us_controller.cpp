#include "services/rate_us_controller.h"

#include "core/dispatch/action_system_controller.h"
#include "core/game_controller.h"
#include "gui/view_manager.h"
#include "meta/story/scenario_controller.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "services/clock/server_controller.h"

namespace game {

RateUsController::RateUsController() : _levelCount(User().MaxCompletedMatch3Level())
{
    User().quests.QuestCompleted.Connect(this, &RateUsController::CheckQuest);
    Views().SceneShown.Connect(this, &RateUsController::Handler_WorldLoaded);
}

void RateUsController::Handler_WorldLoaded(Scene scene)
{
    const int level = User().MaxCompletedMatch3Level();
    if (scene != Scene::World)
        _levelCount = level;
    else if (level > _levelCount && CheckTime() && Contains(Config().RateUsModel.LevelsCondition, level) &&
             HasEnoughStars())
        QueueWindow();
}

void RateUsController::CheckQuest(const std::string& questId)
{
    // Unlike a level, a quest leads to the question only when the player is short of stars.
    if (CheckTime() && Contains(Config().RateUsModel.QuestsCondition, questId) && !HasEnoughStars())
        Game().ScenarioController().ScenarioEnd.Connect(this, &RateUsController::ScenarioEnd);
}

void RateUsController::ScenarioEnd()
{
    Game().ScenarioController().ScenarioEnd.Disconnect(this, &RateUsController::ScenarioEnd);
    QueueWindow();
}

bool RateUsController::CheckTime()
{
    const UserTimeSync time = ServerController::GetServerTimeInMilliseconds();
    return time.IsSync && time.ServerTime - Config().RateUsModel.WaitTime >= User().lastRateUsCheck;
}

bool RateUsController::HasEnoughStars()
{
    return User().stars.GetValue() >= Config().RateUsModel.StarsCondition;
}

void RateUsController::QueueWindow()
{
    ActionSystemController::AddAction(Priority::RateUs, ShowWindow);
}

void RateUsController::ShowWindow()
{
    ++User().statisticData.rateUsShowCount;
    Views().Show(Window::RateUs);
}

} // namespace game
