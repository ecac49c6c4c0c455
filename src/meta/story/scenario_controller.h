#pragma once

#include "core/base_controller.h"

#include <string>

namespace game {

struct ScenarioItemModel;

/// Plays the scripted scenes of the story.
class ScenarioController final : public BaseController {
public:
    /// Answers whether the scenario could be started.
    bool StartScenario(const std::string& id);
    bool StartScenario(std::shared_ptr<ScenarioItemModel> scenario);

    /// From the start of a scenario to its end.
    bool IsScenarioInProgress() const;

    /// While the current scenario has steps left.
    bool ScenarioInProgress() const;

    /// Marks the steps that run from now on as skipped, before `SkipScenario` comes.
    void SetSkipFlag(bool skip);

    /// Ends the running scenario at once, leaving the world as if it had been played through.
    void SkipScenario();

    /// Whether the rest of the running scenario shows a cartoon; false past its end.
    bool HasCartoon() const;

    /// With the id of the scenario.
    Signal<const std::string&> ScenarioEnd;
};

} // namespace game
