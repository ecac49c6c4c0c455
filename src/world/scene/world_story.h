#pragma once

#include "core/base_controller.h"

#include <functional>
#include <memory>

namespace game {

struct ScenarioItemModel;

/// What the world asks of the story, which is built above it: whether a scenario is playing, and to play a short one
/// of the world's own, as when a look that the player unlocked is shown. The game wires the story's scenario player in
/// as it makes its services; without it no scenario plays, and the world does at once what a scenario would show.
class WorldStory final : public BaseController {
public:
    std::function<bool()> IsScenarioPlaying;
    /// Plays the scenario, and calls `ended` when the first scenario to end after it has ended; false when it cannot
    /// play, and `ended` is then not called.
    std::function<bool(std::shared_ptr<ScenarioItemModel> scenario, std::function<void()> ended)> PlayScenario;
};

/// Whether the story plays a scenario now; false without a story.
bool IsScenarioPlaying();

} // namespace game
