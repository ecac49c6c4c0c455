/*
 * Rebuilds an old state in two halves. validateState carries over what quests do not determine and
 * refunds the stars that were spent; continueValidate spends them again by completing quests in
 * the order of the graph, and applies their scenarios to the world and the characters. The unspent
 * stars, the default state's own stars and the old world wait between the two in _extraStars,
 * _freeStars and _oldWorld, so both calls must reach the same controller, in this order.
 */
#include "model/saving/state_valid_controller.h"

#include "model/config/system_model.h"
#include "model/saving/quest_graph.h"
#include "model/state/user_data.h"
#include "model/story/fill_character_state_utility.h"
#include "model/story/quest_model.h"
#include "model/story/scenario_steps.h"
#include "model/world/world_model.h"

namespace game {
namespace {

using Step = ScenarioStepModel;

/// An upgrade with this many looks is one that the player chooses for; one with fewer is a stage on the way there.
constexpr std::size_t VisualsOfAChoice = 3;

/// The states of these versions count one star more than was won in levels.
bool HasSurplusStar(int version)
{
    return version >= 1'000'052 && version <= 1'000'090;
}

// Quests, characters and most of the world are left out because the replay builds them anew. A
// field of UserData that is to survive a rebuild has to be listed here, or it falls back to the
// default state's value.
void CarryOver(const UserData& old, UserData& fresh)
{
    fresh.statisticData = old.statisticData;
    fresh.boosters = old.boosters;
    fresh.start_boosters = old.start_boosters;
    fresh.money = old.money;
    fresh.isActiveMusic = old.isActiveMusic;
    fresh.isActiveSFX = old.isActiveSFX;
    fresh.SetCurrentLanguage(old.CurrentLanguage());
    fresh.life = old.life;
    fresh.openedLevelTime = old.openedLevelTime;
    fresh.personages = old.personages;
    fresh.events = old.events;
    fresh.sales = old.sales;
    fresh.adState = old.adState;
    fresh.userWorld.UnlockedVisuals = old.userWorld.UnlockedVisuals;
    fresh.lastPlayDay = old.lastPlayDay;
    fresh.lastBonusDay = old.lastBonusDay;
    fresh.completedTutorials = old.completedTutorials;
    fresh.levelAttempts = old.levelAttempts;
}

void DropUnknownQuests(GuiState& gui, const QuestModel& quests)
{
    for (DayGoalProgress& goal : gui.lastDayGoals)
        std::erase_if(goal.QuestIds, [&](const std::string& id) { return !quests.GetQuestById(id); });
    // Runs after the quests are sifted, so it also removes the goals that have just lost their
    // last one.
    std::erase_if(gui.lastDayGoals, [](const DayGoalProgress& goal) { return goal.QuestIds.empty(); });
}

/// A step may name an upgrade that the object no longer has. Then the object's next stage is the best guess.
int UpgradeIndex(const KeyObjectModel& object, const std::string& upgradeId, const UserWorldItemData* reached)
{
    // When the name is gone the guess rests on the world being rebuilt: stage 1 if the object is
    // not there yet, otherwise the stage it has reached or the one after.
    if (const auto upgrade = object.GetUpgradeByName(upgradeId))
        return upgrade->Index;
    if (!reached)
        return 1;
    const int index = reached->UpgradeData ? reached->UpgradeData->UpgradeId : 0;
    // A stage with 1 look is passed, so stage 1 leads to 2; one with 3 looks is where the player
    // chooses, so the object stays on it. The result may be one past the last stage, which
    // UpgradeBuilding turns away.
    return object.KeyObjectUpgradeModels.at(index)->UpgradeVisualModels.size() < VisualsOfAChoice ? index + 1 : index;
}

void ChangeWeather(const std::string& action, UserWorldData& world)
{
    // The action may name a value of either enumeration; weather is tried first, and a name found
    // in neither changes nothing.
    if (const auto weather = engine::ParseEnum<WeatherType>(action))
        world.WeatherType = *weather;
    else if (const auto effect = engine::ParseEnum<GlobalEffectType>(action))
        world.globalEffectType = *effect;
}

} // namespace

void StateValidController::validateState(const UserData& old, UserData& fresh, int appVersion)
{
    CarryOver(old, fresh);
    fresh.version = appVersion;
    fresh.guiState = {};
    fresh.stateNeedValidate = true;
    fresh.stateValidated = true;

    _extraStars = old.stars.GetValue();
    // Read before the refund below is added, as continueValidate needs the default's own stars
    // apart from it.
    _freeStars = fresh.stars.GetValue();
    _oldWorld = old.userWorld;

    // A player who has won nothing must not end up below zero.
    const int spent = old.stars.GetReceived() - _extraStars;
    // With 40 stars received and 3 left, 37 are refunded, or 36 when one of them is surplus. The 3
    // are held back until the replay is over, so that it cannot spend them.
    fresh.stars.Add(HasSurplusStar(old.version) && old.stars.GetReceived() > 0 ? spent - 1 : spent);
}

void StateValidController::continueValidate(UserData& user, const SystemModel& system, const ZoomLimit& worldZoom) const
{
    // Cleared before the replay, so one that fails is not tried again; the quests completed up to
    // the throw stay completed.
    user.stateNeedValidate = false;
    DropUnknownQuests(user.guiState, *system.QuestModel);

    // Has to be read before ReplayQuests spends from it, since the level below is worked out from
    // the full refund.
    const int budget = user.stars.GetValue();
    try {
        ReplayQuests(user, system, worldZoom);
    } catch (const std::exception& error) {
        Log::Error("Quest validation failed. Look over the quest configuration.\n{}", error.what());
    }
    user.stars.Add(_extraStars);
    // With 37 stars refunded, 3 unspent and 2 of the default's own, the budget is 39 and the level
    // 39 + 3 - 2 = 40, which is the number of stars received.
    user.SetMaxCompletedMatch3Level(budget + _extraStars - _freeStars);
}

void StateValidController::ReplayQuests(UserData& user, const SystemModel& system, const ZoomLimit& worldZoom) const
{
    QuestGraph graph(system.QuestModel->Quests);
    for (auto group = graph.NextGroup(); !group.empty(); group = graph.NextGroup()) {
        // The whole group must be affordable. With 4 stars left and quests costing 2 and 3, the
        // sum of 5 is too much, so only the first is completed, the replay ends and 2 stars remain
        // for the player.
        int cost = 0;
        for (const QuestItemModel* quest : group)
            cost += quest->cost;

        // There is no telling which branches the player had taken, so they get to choose again.
        if (!user.stars.Enough(cost))
            return completeQuest(user, system, *group.front(), worldZoom);

        for (const QuestItemModel* quest : group)
            completeQuest(user, system, *quest, worldZoom);
    }
}

void StateValidController::completeQuest(UserData& user, const SystemModel& system, const QuestItemModel& quest,
                                         const ZoomLimit& worldZoom) const
{
    if (!user.stars.Spend(quest.cost, 0))
        return;
    user.quests.CompleteQuest(quest.id);

    // The start scenario goes before the finish one, because a later step overwrites what an
    // earlier one set, such as the camera position.
    for (const std::string& id : {quest.startScenarioId, quest.finishScenarioId})
        if (const auto scenario = id.empty() ? nullptr : system.ScenariosModel->GetScenario(id))
            completeScenario(scenario->steps, *system.WorldModel, user, worldZoom);
}

void StateValidController::completeScenario(const ScenarioSteps& steps, const WorldModel& description, UserData& user,
                                            const ZoomLimit& worldZoom) const
{
    FillCharacterStateUtility::Fill(steps, description, user.charactersState);

    UserWorldData& world = user.userWorld;
    // The steps apply in order and the last one of a kind wins. Step types not named here leave
    // the world as it is. For a zoom step, 0 percent gives MinZoom and 100 gives MaxZoom.
    for (const auto& step : steps) {
        if (const auto* upgrade = step->As<Step::BuildingUpgradeScenarioStep>())
            UpgradeBuilding(*upgrade, description, world);
        else if (const auto* weather = step->As<Step::WeatherScenarioStep>())
            ChangeWeather(weather->action, world);
        else if (const auto* light = step->As<Step::LightScenarioStep>())
            world.ChangeGlobalEffect({light->lightId, light->on});
        else if (const auto* move = step->As<Step::MoveCameraScenarioStep>())
            world.ChangeCameraPosition(move->endCoordinates);
        else if (const auto* zoom = step->As<Step::ZoomCameraStep>())
            // The camera reads a zoom, not the step's percentage of the range.
            world.ChangeCameraZoom(worldZoom.MinZoom +
                                   zoom->EndPercent / 100 * (worldZoom.MaxZoom - worldZoom.MinZoom));
        else if (const auto* zone = step->As<Step::UnlockZone>())
            world.UnlockZone(zone->id, zone->isLock);
    }
}

void StateValidController::UpgradeBuilding(const Step::BuildingUpgradeScenarioStep& step, const WorldModel& description,
                                           UserWorldData& world) const
{
    const auto object = description.FindKeyObject(step.buildingId);
    if (!object)
        return;
    const int upgrade = UpgradeIndex(*object, step.upgradeId, world.GetItem(object->ID));
    if (upgrade < 0 || upgrade >= std::ssize(object->KeyObjectUpgradeModels))
        return;

    // The player keeps the look they had chosen, if it still exists.
    const UserWorldItemData* old = _oldWorld.GetItem(object->ID);
    // The old look is tried at whatever stage the replay has reached, not only at the one it was
    // chosen for. Look 2 is kept where a stage has 3 looks, and becomes 0 where it has 2.
    const int visual = old && old->UpgradeData ? old->UpgradeData->CurrentVisual : 0;
    const bool exists = visual < std::ssize(object->KeyObjectUpgradeModels[upgrade]->UpgradeVisualModels);
    world.AddItem(object->ID, upgrade, exists ? visual : 0);
}

} // namespace game
