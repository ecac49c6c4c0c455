#pragma once

#include "core/base_controller.h"
#include "world/scene/kept_world.h"

#include <memory>

namespace game {

class WorldController;
struct DisappearanceObjectModel;

/// Roofs and the like, which fade while the camera looks at what they cover.
class DisappearanceObjectController final : public BaseController {
public:
    explicit DisappearanceObjectController(WorldController& worldController);

    void SetContainer(Node& disappearanceContainer);
    void Keep(KeptWorld::Disappearance& disappearance);
    void ApplyDisappearanceObject(std::shared_ptr<DisappearanceObjectModel> model);
};

} // namespace game
