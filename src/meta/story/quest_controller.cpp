/*
 * Moves the player along the quest line: finds what to start at launch, completes quests and
 * starts those that follow. _questsForStart is the queue between finding a quest and starting it.
 * At launch its quests start in the constructor while their scenarios wait for the world; after a
 * completion ProcessQueueQuests does both together. The order inside TryCompleteQuest matters,
 * since GetNextQuests goes by what is already recorded as completed.
 */
#include "meta/story/quest_controller.h"

#include "core/core_application.h"
#include "core/game_controller.h"
#include "meta/story/quest_progress_repair.h"
#include "meta/story/scenario_controller.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "services/bridges/attribution_controller.h"
#include "services/bridges/external_controller.h"
#include "services/statistics/statistic_controller.h"
#include "world/scene/world_controller.h"

namespace game {
namespace {

/// The completion after which the attribution service hears how many scenarios the player skipped.
constexpr std::size_t QuestsBeforeSkipReport = 16;

const QuestModel& Quests()
{
    return *Config().QuestModel;
}

std::shared_ptr<QuestItemModel> RequireQuest(const std::string& questId)
{
    auto quest = Quests().GetQuestById(questId);
    if (!quest)
        throw std::invalid_argument("the story has no quest \"" + questId + "\"");
    return quest;
}

} // namespace

QuestController::QuestController()
{
    if (CoreApplication::EditorMode())
        return;

    // What is saved may not fit the quest line: an update may have changed it, or the save been damaged.
    RepairQuestProgress(User(), Config());
    QuestData& progress = User().quests;
    if (progress.activeQuests.empty()) {
        // A save without any quests begins with the first one of the model. With quests completed
        // but none active, whatever the completed ones now open is started, so the story can go on
        // when the quest line has grown.
        if (progress.completedQuests.empty()) {
            if (Quests().Quests.empty())
                throw std::runtime_error("the story has no quests");
            AddForStart({Quests().Quests.front()});
        } else {
            for (const std::string& id : progress.completedQuests)
                AddForStart(GetNextQuests(id));
        }
    }
    // The queue is not emptied here, because StartScenariosOfLaunch still needs it.
    for (const auto& quest : _questsForStart)
        StartQuest(*quest);
    // Their scenarios need the world, and wait for it.
    WorldController::WorldLoaded().Connect(this, &QuestController::StartScenariosOfLaunch);
}

void QuestController::StartScenariosOfLaunch()
{
    // The exchange empties the queue before the loop, so a later world load does not start these
    // scenarios again.
    for (const auto& quest : std::exchange(_questsForStart, {}))
        StartQuestScenario(*quest);
}

// A quest follows only when all its predecessors are completed: if D needs B and C, completing B
// alone returns nothing, and completing C afterwards returns D.
std::vector<std::shared_ptr<QuestItemModel>> QuestController::GetNextQuests(const std::string& questId) const
{
    const QuestData& progress = User().quests;
    std::vector<std::shared_ptr<QuestItemModel>> next;
    for (const std::string& id : RequireQuest(questId)->nextQuestsId) {
        const auto predecessors = Quests().QuestDependences.find(id);
        if (progress.IsQuestActive(id) || progress.IsQuestCompleted(id) ||
            predecessors == Quests().QuestDependences.end())
            continue;
        const bool ready = std::ranges::all_of(
            predecessors->second, [&](const std::string& before) { return progress.IsQuestCompleted(before); });
        if (auto quest = Quests().GetQuestById(id); ready && quest)
            next.push_back(std::move(quest));
    }
    return next;
}

// Two completed quests can lead to the same next one, which must still be started only once.
void QuestController::AddForStart(const std::vector<std::shared_ptr<QuestItemModel>>& quests)
{
    for (const auto& quest : quests)
        if (!Contains(_questsForStart, quest))
            _questsForStart.push_back(quest);
}

void QuestController::StartQuest(const QuestItemModel& quest) const
{
    User().quests.StartQuest(quest);
    Statistics().SendQuestEvent("new", quest.id, quest.cost);
}

void QuestController::StartQuestScenario(const QuestItemModel& quest) const
{
    if (!quest.startScenarioId.empty())
        Game().ScenarioController().StartScenario(quest.startScenarioId);
}

void QuestController::ProcessQueueQuests()
{
    if (CoreApplication::EditorMode())
        return;
    for (const auto& quest : std::exchange(_questsForStart, {})) {
        StartQuest(*quest);
        StartQuestScenario(*quest);
    }
}

bool QuestController::CanBeCompleted(const std::string& questId) const
{
    return User().stars.Enough(RequireQuest(questId)->cost);
}

bool QuestController::TryCompleteQuest(const std::string& questId, bool needSpendStar)
{
    const auto quest = RequireQuest(questId);
    UserData& user = User();
    if (!user.quests.IsQuestActive(questId) || (needSpendStar && !user.stars.Enough(quest->cost)))
        return false;

    // The finish scenario's end state, the spend, the completion and the quests that follow belong together: a kill
    // at any moment must leave all of them on disk, or none.
    const auto oneSave = Game().UserController().HoldSaves();
    // The scenario can still refuse, so it is asked before this method touches the stars or the
    // progress.
    if (!Game().ScenarioController().StartScenario(quest->finishScenarioId))
        return false;
    if (needSpendStar)
        user.stars.Spend(quest->cost, 0);
    // Recorded before GetNextQuests runs, which needs this quest among the completed predecessors;
    // the other way round, the quests that follow would not count as ready.
    user.quests.CompleteQuest(questId);
    Statistics().SendQuestEvent("complete", questId, quest->cost);

    // Tests for equality, not for a minimum, so the event goes out at 16 completed quests and not
    // again at 17 or 18.
    if (user.quests.completedQuests.size() == QuestsBeforeSkipReport)
        if (const auto* external = FindService<ExternalController>(); external && external->AttributionController())
            external->AttributionController()->SendScenarioSkipEvent();

    AddForStart(GetNextQuests(questId));
    user.personages.Check(questId);
    ProcessQueueQuests();
    return true;
}

} // namespace game
