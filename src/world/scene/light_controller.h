#pragma once

#include "core/base_controller.h"
#include "world/scene/kept_world.h"

#include <memory>

namespace game {

class WorldController;
struct LightModel;

/// The world's sprite lights, switched by the time of day and by the buildings' looks.
class LightController final : public BaseController {
public:
    explicit LightController(WorldController& worldController);

    void SetContainer(Node& globalEffectsContainer);
    void Keep(KeptWorld::Lights& lights);
    /// Throws for a light of no known kind.
    void ApplyLight(std::shared_ptr<LightModel> lightModel);
    /// Once every key object stands.
    void AfterKoBuilt();
};

} // namespace game
