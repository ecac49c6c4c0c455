/*
 * Brings a player's quest progress back into agreement with the quest line. The completed list is
 * cleaned first; if it was lost, a new one is derived from the building stages in the saved world,
 * stars are refunded against it, and active quests that do not follow from it are dropped. The
 * active list is cleaned last, against the completed list in its final form. The steps edit the
 * same `QuestData` in place, so their order matters.
 */
#include "meta/story/quest_progress_repair.h"

#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/saving/quest_graph.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "model/story/scenario_steps.h"
#include "model/world/world_model.h"

#include <optional>
#include <set>

namespace game {
namespace {

using Step = ScenarioStepModel;
using Ids = std::set<std::string, std::less<>>;

/// The stage that a building shows when the player's world does not say.
int StageReached(const KeyObjectModel& building, const UserWorldData& world)
{
    // An item saved without upgrade data counts like a missing one, at the stage that the
    // configuration gives.
    const UserWorldItemData* saved = world.GetItem(building.ID);
    return saved && saved->UpgradeData ? saved->UpgradeData->UpgradeId : building.CurrentUpgradeID;
}

/// Whether the world shows the quest as played: true when its buildings stand at every stage that its scenes raise
/// them to, false when one does not, and none when its scenes raise no building past its first stage.
std::optional<bool> WorldTellsPlayed(const QuestItemModel& quest, const SystemModel& configuration,
                                     const UserWorldData& world)
{
    std::optional<bool> played;
    for (const std::string* id : {&quest.startScenarioId, &quest.finishScenarioId}) {
        const auto scenario = id->empty() ? nullptr : configuration.ScenariosModel->GetScenario(*id);
        for (const auto& step : scenario ? scenario->steps : ScenarioSteps()) {
            const auto* upgrade = step->As<Step::BuildingUpgradeScenarioStep>();
            const auto building = upgrade ? configuration.WorldModel->FindKeyObject(upgrade->buildingId) : nullptr;
            const auto stage = building ? building->GetUpgradeByName(upgrade->upgradeId) : nullptr;
            // Index 0 is met by any building, so it proves nothing and leaves the answer open.
            // Otherwise one unmet stage settles it: with a building at 2, a step raising it to 1
            // gives true, and a later one raising it to 3 gives false for good.
            if (stage && stage->Index > 0)
                played = played.value_or(true) && StageReached(*building, world) >= stage->Index;
        }
    }
    return played;
}

/// The quests that the world shows as played, with all that lead to them, in an order in which they could have been
/// played.
std::vector<std::string> CompletedAsTheWorldTells(const SystemModel& configuration, const UserWorldData& world)
{
    const QuestModel& quests = *configuration.QuestModel;
    std::vector<std::string> open;
    for (const auto& quest : quests.Quests)
        if (WorldTellsPlayed(*quest, configuration, world).value_or(false))
            open.push_back(quest->id);
    Ids played;
    // Predecessors are pulled in even when their own scenes say false or nothing: if only C shows
    // as played, C needs B and B needs A, all three end up in `played`. The insert lets an id be
    // expanded just once, so shared predecessors and even a cycle cannot keep the loop running.
    while (!open.empty()) {
        const std::string id = std::move(open.back());
        open.pop_back();
        if (const auto before = quests.QuestDependences.find(id);
            played.insert(id).second && before != quests.QuestDependences.end())
            open.insert(open.end(), before->second.begin(), before->second.end());
    }

    // Only ids found among the story's quests get in, not those that the dependences alone name;
    // `ReturnStarsSpentOnLostQuests` relies on that when it reads each cost.
    std::vector<std::string> inOrder;
    try {
        QuestGraph graph(quests.Quests);
        for (auto group = graph.NextGroup(); !group.empty(); group = graph.NextGroup())
            for (const QuestItemModel* quest : group)
                if (played.contains(quest->id))
                    inOrder.push_back(quest->id);
    } catch (const std::exception& error) {
        Log::Error("The quest line cannot be walked ({}); the completed quests are taken in the file's order",
                   error.what());
        // Groups walked before the failure are already in the list and would come twice without
        // this.
        inOrder.clear();
        for (const auto& quest : quests.Quests)
            if (played.contains(quest->id))
                inOrder.push_back(quest->id);
    }
    return inOrder;
}

/// Stars are spent on quests only: what the player spent beyond the cost of the quests now completed comes back.
void ReturnStarsSpentOnLostQuests(UserStarsData& stars, const QuestData& progress, const QuestModel& quests)
{
    int kept = 0;
    for (const std::string& id : progress.completedQuests)
        kept += quests.GetQuestById(id)->cost;
    // With 20 received and 5 left, 15 were spent; if the completed quests cost 12, 3 stars come
    // back. When they cost as much as was spent or more, nothing is added or taken.
    const int spent = stars.GetReceived() - stars.GetValue();
    if (spent <= kept)
        return;
    Log::Error("The quest progress is repaired: {} stars spent on quests that cannot be told are given back",
               spent - kept);
    stars.Add(spent - kept);
}

void RebuildLostCompletedQuests(UserData& user, const SystemModel& configuration)
{
    QuestData& progress = user.quests;
    progress.completedQuests = CompletedAsTheWorldTells(configuration, user.userWorld);
    // With the flag cleared, the next repair takes the rebuilt list as it is.
    progress.completedQuestsLost = false;
    Log::Error("The quest progress is repaired: the completed quests are rebuilt from the world, {} of them",
               progress.completedQuests.size());
    ReturnStarsSpentOnLostQuests(user.stars, progress, *configuration.QuestModel);

    // An active quest of the lost list may not follow from the rebuilt one.
    std::erase_if(progress.activeQuests, [&](const std::shared_ptr<QuestDataItem>& quest) {
        const auto before = configuration.QuestModel->QuestDependences.find(quest->Id);
        // A quest with no entry in the dependences has nothing to wait for and stays.
        const bool ready =
            before == configuration.QuestModel->QuestDependences.end() ||
            std::ranges::all_of(before->second, [&](const auto& id) { return progress.IsQuestCompleted(id); });
        if (!ready)
            Log::Error("The quest progress is repaired: the active quest \"{}\" waits for quests that are not "
                       "complete; it is dropped",
                       quest->Id);
        return !ready;
    });
}

void DropUnknownAndRepeatedCompleted(QuestData& progress, const QuestModel& quests)
{
    Ids seen;
    std::erase_if(progress.completedQuests, [&](const std::string& id) {
        // The order of the tests matters: the insert both tests and records, and only known ids
        // reach it. From A, B, A the second A goes.
        const char* fault = !quests.GetQuestById(id)  ? "is not in the story"
                            : !seen.insert(id).second ? "is completed twice"
                                                      : nullptr;
        if (fault)
            Log::Error("The quest progress is repaired: the completed quest \"{}\" {}; it is dropped", id, fault);
        return fault != nullptr;
    });
}

void DropActiveThatCannotBePlayed(QuestData& progress, const QuestModel& quests)
{
    // Read before the erase, so that the closing message appears only when this pass emptied the
    // list, not when it came in empty.
    const bool hadActive = !progress.activeQuests.empty();
    Ids seen;
    std::erase_if(progress.activeQuests, [&](const std::shared_ptr<QuestDataItem>& quest) {
        const char* fault = !quests.GetQuestById(quest->Id)        ? "is not in the story"
                            : progress.IsQuestCompleted(quest->Id) ? "is completed already"
                            : !seen.insert(quest->Id).second       ? "is active twice"
                                                                   : nullptr;
        if (fault)
            Log::Error("The quest progress is repaired: the active quest \"{}\" {}; it is dropped", quest->Id, fault);
        return fault != nullptr;
    });
    if (hadActive && progress.activeQuests.empty())
        Log::Error("The quest progress is repaired: no active quest is left, and those that follow the completed "
                   "ones start");
}

} // namespace

void RepairQuestProgress(UserData& user, const SystemModel& configuration)
{
    const QuestModel& quests = *configuration.QuestModel;
    DropUnknownAndRepeatedCompleted(user.quests, quests);
    if (user.quests.completedQuestsLost)
        RebuildLostCompletedQuests(user, configuration);
    // After a rebuild this also removes active quests that the world has shown to be completed.
    DropActiveThatCannotBePlayed(user.quests, quests);
}

} // namespace game
