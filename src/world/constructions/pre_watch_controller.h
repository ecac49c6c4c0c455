#pragma once

#include "core/base_controller.h"
#include "gui/window.h"
#include "model/world/world_model.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

/// Shows, for a moment, what part of the resort will look like once some buildings reach given stages and looks (the
/// prizes of a collection), and then puts everything back: the buildings, the clouds, the camera's limits and input.
class PreWatchController final : public BaseController {
public:
    /// How long the camera travels to the preview's spot, locked, before the preview's zone and limits apply.
    static constexpr double ArriveSeconds = 2;

    PreWatchController();

    /// Opens the preview window over the world and shows the buildings of `kos` (with none, the preview's own) at
    /// their stages, without animation; afterwards `HidePreWatch` returns to `fromWindow`. Only in the world scene.
    void ShowPreWatch(std::string_view id, Window fromWindow, std::span<const PreWatchKo> kos);

    /// Ends the preview, and puts the world back as it was.
    void HidePreWatch();

    bool IsShown() const { return _shown; }

private:
    /// Puts the preview's zone on the map and confines the camera, unless the preview ended meanwhile.
    void Arrive(int showing);

    std::optional<PreWatchModel> _preWatchModel;
    MoveLimits _prevCameraLimits;
    std::vector<PreWatchKo> _prevKoStates;
    std::string _currentId;
    Window _openedFrom = Window::Empty;
    /// Counts the showings, so that the arrival of one that has ended meanwhile is known for late.
    int _showing = 0;
    bool _shown = false;
    bool _arrived = false;
    /// Whether the preview put its zone on the map, which it must then take off again, and only then.
    bool _zonePut = false;
};

} // namespace game
