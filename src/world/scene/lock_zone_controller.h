#pragma once

#include "core/base_controller.h"
#include "world/scene/kept_world.h"

#include <memory>

namespace game {

class WorldController;
struct LockZoneModel;

/// Greys the parts of the world that the story has yet to open, and covers them with clouds.
class LockZoneController final : public BaseController {
public:
    explicit LockZoneController(WorldController& worldController);

    void SetContainer(Node& lockZoneContainer);
    /// The zones and their counts of tiles live in the world's holder.
    void Keep(KeptWorld::Zones& zones);
    void ApplyLockZone(std::shared_ptr<LockZoneModel> lockZoneModel);
};

} // namespace game
