#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// The open sea under the world: a quad on its node's mesh renderer that covers the main camera's view at every zoom,
/// whose texture coordinates follow the camera so that the sea's picture stays fixed to the world while the quad moves
/// with the view. The water shader makes it move.
class WaterController final : public Component {
public:
    static void Describe(Fields<WaterController>& fields);

    /// How many times larger than its own size the sea's picture is drawn.
    float Zoom() const { return _zoom; }

private:
    void OnCreated() override;
    void LateUpdate() override;

    Ref<engine::MeshRenderer> _renderer;
    float _zoom = 1;
    /// The picture that repeats, whose size in world units sets the repeat.
    std::string _sprite = "water_sea";
    Vec2 _repeat{128};
};

} // namespace game
