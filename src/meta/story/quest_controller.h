#pragma once

#include "core/base_controller.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

struct QuestItemModel;

/// Leads the player through the quests of the story: it starts those whose predecessors are all completed and asks
/// for their start scenarios, and completes one when its stars are paid, asking for its finish scenario and starting
/// what follows. The finish scenario is asked for first, so that the start scenarios of the next quests queue behind
/// it.
class QuestController final : public BaseController {
public:
    QuestController();

    /// The quests that the completion of `questId` lets start: neither active nor completed, and with every
    /// predecessor completed.
    std::vector<std::shared_ptr<QuestItemModel>> GetNextQuests(const std::string& questId) const;

    /// Whether the player has the stars for it.
    bool CanBeCompleted(const std::string& questId) const;

    /// Answers whether the quest was active, could be paid for, and is now complete. The spend, the completion and
    /// the quests it starts reach the disk in one save.
    bool TryCompleteQuest(const std::string& questId, bool needSpendStar);

private:
    void AddForStart(const std::vector<std::shared_ptr<QuestItemModel>>& quests);
    void StartQuest(const QuestItemModel& quest) const;
    void StartQuestScenario(const QuestItemModel& quest) const;
    void ProcessQueueQuests();
    void StartScenariosOfLaunch();

    /// Waiting to start, each once, in the order in which they came.
    std::vector<std::shared_ptr<QuestItemModel>> _questsForStart;
};

} // namespace game
