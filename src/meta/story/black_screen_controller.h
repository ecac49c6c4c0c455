#pragma once

#include "core/base_controller.h"

namespace game {

/// Blacks the screen out, or frames it like a film, for scenarios.
class BlackScreenController final : public BaseController {
public:
    explicit BlackScreenController(Ref<Canvas> scenarioCanvas);
};

} // namespace game
