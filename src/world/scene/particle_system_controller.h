#pragma once

#include "core/base_controller.h"

namespace game {

/// Pools the particle effects of the world.
class ParticleSystemController final : public BaseController {
public:
    void Init();
};

} // namespace game
