#pragma once

#include "core/base_controller.h"

#include <string>

namespace game {

/// Starts the quests that are due, and completes them.
class QuestController final : public BaseController {
public:
    /// Answers whether the quest was active, could be paid for, and is now complete.
    bool TryCompleteQuest(const std::string& questId, bool needSpendStar);
};

} // namespace game
