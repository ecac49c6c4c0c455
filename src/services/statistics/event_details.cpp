#include "services/statistics/event_details.h"

#include "gamefield/rules/model/level_data.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "model/world/world_model.h"
#include "world/constructions/building.h"
#include "world/constructions/upgrade_object.h"
#include "world/scene/world_controller.h"

namespace game {
namespace {

void CopyAmounts(const auto& boosters, std::array<int, 3>& amounts)
{
    for (size_t index = 0; index < std::min(boosters.size(), amounts.size()); ++index)
        amounts[index] = boosters[index].Value();
}

ExtendedStatisticEventWithLevelData::Target TargetOf(const GoalData& goal, const LevelData& level)
{
    std::string name = "_target_" + EnumName(goal.type);
    if (goal.color != 0)
        name += fmt::format("_{}", goal.color);
    if (goal.type != GOAL_TYPE::LEMURE)
        return {name, goal.count, goal.Reached()};

    // The lemur's goal is counted in steps along its path.
    const int steps = level.lemure_path.empty() ? goal.count : static_cast<int>(level.lemure_path.size()) - 1;
    return {name, steps, level.lemureIndex};
}

} // namespace

bool IsInMatch3Scene()
{
    const auto* views = FindService<ViewManager>();
    return views && views->CurrentScene() == Scene::Match3;
}

const LevelData* CurrentLevel()
{
    return IsInMatch3Scene() ? User().LevelData.get() : nullptr;
}

std::string CurrentLevelKey()
{
    const LevelData* level = CurrentLevel();
    return level ? level->levelKey : ZeroGuid;
}

void AddProgress(ExtendedStatisticEvent& event)
{
    const UserData& user = User();
    event.completed_lvls = user.MaxCompletedMatch3Level();
    event.completed_quests = static_cast<int>(user.quests.completedQuests.size());
    event.meta_level = user.quests.GetCurrentDay();
    event.ltv = static_cast<float>(user.statisticData.ltv);
    event.transactions = user.statisticData.transactions;
    event.transactions_hard = user.statisticData.transactionHard;
    event.hard = user.money.GetValue();
    event.lives = user.life.Value;
    event.stars = user.stars.GetValue();
    event.progress_bar_length = Config().QuestModel->GetDayQuestsCount(event.meta_level);
    event.progress_bar_current = static_cast<int>(user.quests.GetDayProgress(event.meta_level) * 100);
    event.infinite_lives = user.life.IsEndless() ? user.life.EndlessTime() : 0;
    CopyAmounts(user.boosters, event.boosters);
    CopyAmounts(user.start_boosters, event.start_boosters);
}

void AddLevelData(ExtendedStatisticEventWithLevelData& event, const LevelData& level)
{
    event.level_key = level.levelKey;
    event.planned_moves = level.originMovesCount;
    event.spend_moves = level.MovesCount();
    event.reshuffle_count = level.ReshuffleCount();
    for (size_t index = 0; index < std::min(level.goals.size(), event.targets.size()); ++index)
        event.targets[index] = TargetOf(level.goals[index], level);
    for (int type = 1; int& used : event.start_boosters_used)
        used = static_cast<int>(std::ranges::count(level.activatedBoosters, StartBoosterType{type++}));
}

bool AddBuilding(StatisticEventDecor& event, std::string_view buildingId)
{
    const auto* world = Views().GetSceneController<WorldController>();
    const Building* building = world ? world->KeyObjectController().GetBuilding(buildingId) : nullptr;
    const auto model = FindBy(Config().WorldModel->KeyObjects, &KeyObjectModel::ID, buildingId);
    const UpgradeObject* upgrade = building ? building->CurrentUpgradeObject() : nullptr;
    if (!upgrade || !model)
        return false;

    event.name = building->Name();
    event.type = upgrade->UpgradeId();
    event.slot = upgrade->CurrentVisual();
    event.description =
        model->GetCurrentUpgradeModel(upgrade->Index())->GetCurrentVisual(upgrade->CurrentVisual())->SpriteIcon;
    return true;
}

} // namespace game
