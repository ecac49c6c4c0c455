#pragma once

#include "core/base_controller.h"
#include "model/world/world_objects.h"

namespace game {

/// The ways along which the world's characters walk and fly.
class PathController final : public BaseController {
public:
    explicit PathController(Elements<PathModel> paths);

    void SetContainer(Node& pathContainer);
};

} // namespace game
