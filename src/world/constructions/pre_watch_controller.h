#pragma once

#include "core/base_controller.h"
#include "gui/window.h"

#include <span>

namespace game {

struct PreWatchKo;

/// Previews the upgrade of a building.
class PreWatchController final : public BaseController {
public:
    PreWatchController();

    /// Shows the world with those buildings as they would be, and afterwards returns to `fromWindow`.
    void ShowPreWatch(std::string_view id, Window fromWindow, std::span<const PreWatchKo> kos);

    /// Ends the preview, and puts the world back as it was.
    void HidePreWatch();
};

} // namespace game
