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

    /// With the id of the scenario.
    Signal<const std::string&> ScenarioEnd;
};

} // namespace game
