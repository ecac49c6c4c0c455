#pragma once

#include "core/base_controller.h"

namespace game {

/// Previews the upgrade of a building.
class PreWatchController final : public BaseController {
public:
    PreWatchController();

    /// Ends the preview, and puts the world back as it was.
    void HidePreWatch();
};

} // namespace game
