#include "tools/skip_quest_controller.h"

#include "core/game_controller.h"
#include "gui/view_manager.h"
#include "meta/story/scenario_controller.h"
#include "model/config/system_model.h"
#include "model/saving/quest_graph.h"
#include "model/state/user_data.h"
#include "model/story/quest_model.h"
#include "services/updates/expansion_controller.h"

namespace game {

bool SkipQuestController::SkipQuest(const std::string& questId)
{
    // From a level, the world would be built anew under the level that runs.
    if (Views().CurrentScene() != Scene::World)
        return false;

    const auto& quests = Config().QuestModel->Quests;
    const auto target = std::ranges::find(quests, questId, [](const auto& quest) { return quest->id; });
    if (target == quests.end())
        return false;

    // The whole line is walked before anything is cleared, so that a faulty one leaves the progress as it was.
    std::vector<QuestGraph::Group> groups;
    try {
        QuestGraph graph(quests);
        for (QuestGraph::Group group = graph.NextGroup(); !group.empty(); group = graph.NextGroup())
            groups.push_back(std::move(group));
    } catch (const std::exception& error) {
        Log::Error("Cannot skip to the quest {}: {}", questId, error.what());
        return false;
    }

    QuestData& progress = User().quests;
    progress.completedQuests.clear();
    progress.activeQuests.clear();
    User().userWorld.ClearItems();

    for (const QuestGraph::Group& group : groups) {
        const auto reached = std::ranges::find(group, questId, &QuestItemModel::id);
        for (auto quest = group.begin(); quest != reached; ++quest) {
            progress.CompleteQuest((*quest)->id);
            User().personages.Check((*quest)->id);
            CompleteScenario((*quest)->startScenarioId);
            CompleteScenario((*quest)->finishScenarioId);
        }
        if (reached != group.end())
            break;
    }

    progress.StartQuest(**target);
    Hub().ExpansionController().RestartWorld(std::nullopt);
    return true;
}

void SkipQuestController::CompleteScenario(const std::string& scenarioId)
{
    if (!scenarioId.empty())
        Game().ScenarioController().SkipScenario(scenarioId);
}

} // namespace game
