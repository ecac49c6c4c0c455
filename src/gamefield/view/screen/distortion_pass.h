#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class VFXController;

/// Bends the picture of the board where shock waves run. A camera of its own draws the waves into a texture, and a
/// quad draws the frame again, displaced by that. Both are off while there is no wave.
class DistortionPass final : public Component {
public:
    static void Describe(Fields<DistortionPass>& fields);

    void Follow(VFXController& effects);

private:
    void OnCreated() override;
    void LateUpdate() override;

    Ref<Camera> _distortCamera;
    Ref<engine::MeshRenderer> _distortCanvas;
    Ref<VFXController> _effects;
};

} // namespace game
