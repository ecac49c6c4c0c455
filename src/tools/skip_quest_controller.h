#pragma once

#include "core/base_controller.h"

#include <string>

namespace game {

/// Jumps to any quest of the story, for testers: the player's quest progress is written as if every quest before the
/// target had been played, the lasting effects of their scenarios are applied without playing them, the target becomes
/// the active quest, and the world is built anew to show it. It does not save by itself; the scenarios it applies do.
class SkipQuestController final : public BaseController {
public:
    /// False, with nothing changed, outside the world scene, for an id that no quest has, and when the quest line
    /// cannot be walked.
    bool SkipQuest(const std::string& questId);

private:
    static void CompleteScenario(const std::string& scenarioId);
};

} // namespace game
