#pragma once

#include "core/vocabulary.h"
#include "engine/particles/particle_system.h"
#include "engine/render/components/line_renderer.h"
#include "engine/tween/curve.h"

namespace game {

/// The ribbon of light that a colour bomb throws at a chip. It shoots out in an arc, ripples, and is drawn into the
/// chip after its head.
class BeamEffect final : public Component {
public:
    static void Describe(Fields<BeamEffect>& fields);

    /// Between two points of the node's own space.
    void Shoot(Vec2 from, Vec2 to);

private:
    void Update() override;
    void Shape();
    Vec2 PointAt(float share) const;

    /// Drawn over each other, along the same points.
    std::vector<Ref<engine::LineRenderer>> _lines;
    Ref<engine::ParticleSystem> _sparks;
    Color _color;
    /// How much of the way the two ends have come, over seconds.
    engine::Curve _head, _tail;

    Vec2 _from{0}, _to{0};
    /// From the middle of the straight way to the top of the arc.
    Vec2 _bulge{0};
    float _time = 0;
};

} // namespace game
