#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

/// Scales the particle systems below it with the screen's height, or with the zoom of the world's camera. It is for
/// systems outside a canvas: those on one take its scale by themselves.
class UIParticleScaler final : public Component {
public:
    static void Describe(Fields<UIParticleScaler>& fields);

private:
    void OnCreated() override;
    void Update() override;

    std::vector<Ref<Node>> _particles;
    bool _isWorld = false;
    /// Holds them at scale 1 instead.
    bool _isNotChange = false;
};

} // namespace game
