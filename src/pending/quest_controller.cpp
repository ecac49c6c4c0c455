/*
 * Completes no quest and reports false for every id.
 */
#include "meta/story/quest_controller.h"

namespace game {

bool QuestController::TryCompleteQuest(const std::string&, bool)
{
    return false;
}

} // namespace game
