#pragma once

#include "core/base_controller.h"
#include "world/scene/kept_world.h"

#include <memory>
#include <string_view>

namespace game {

class LightController;
struct DisappearanceObjectModel;

/// The roofs of the world, which fade while the camera looks closely at what they cover. A roof joins when its stage
/// stands and leaves when it goes; the lights beneath it are linked to it as it joins, so that a roof that an upgrade
/// brings lights its rooms as well as one of the first build. The lists live in the kept world.
class DisappearanceObjectController final : public BaseController {
public:
    /// Links the lights of `lights` to the roofs over them.
    explicit DisappearanceObjectController(LightController& lights);

    void SetContainer(Node& disappearanceContainer);
    /// Takes the roofs' list from the holder, and becomes the layer that the holder's roofs join and leave.
    void Keep(KeptWorld::Disappearance& disappearance);
    /// The world description's list of loose overlays adds nothing: the roofs are stages of buildings.
    void ApplyDisappearanceObject(std::shared_ptr<DisappearanceObjectModel> model);

    /// Joins the roof once, and links the lights beneath it.
    void AddDisappearanceObject(RoofUpgradeObject& roof);
    /// The lights it covered follow a roof of the same stage that stands in its place, or go dark.
    void RemoveDisappearanceObject(RoofUpgradeObject& roof);

    /// The first roof whose stage has that id, or null. A roof that goes at the end of this frame is none.
    RoofUpgradeObject* FindById(std::string_view id) const;
    /// In the order they joined; a roof that is gone reads as empty.
    const std::vector<Ref<RoofUpgradeObject>>& DisappearanceObjects() const;

private:
    LightController& _lights;
    Ref<Node> _disappearanceContainer;
    KeptWorld::Disappearance* _kept = nullptr;
};

} // namespace game
