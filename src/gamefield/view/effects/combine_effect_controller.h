#pragma once

#include "core/vocabulary.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"

#include <span>

namespace game {

/// Swirls matched chips into the special chip that they make. Each is a grid of vertices that are pulled to the
/// centre, twirled about it, and faded as they come near.
class CombineEffectController final : public engine::Renderer {
public:
    static void Describe(Fields<CombineEffectController>& fields);

    /// Shows chips of `color` at `positions` around `position`, standing still.
    void Initialize(Vec2 position, int color, std::span<const Vec2> positions);
    void Run() { _isRunning = true; }

    Rect LocalBounds() const override { return _mesh.Bounds(); }
    void Draw(engine::Painter& painter) override;

private:
    /// What a vertex needs beside its place in the mesh.
    struct Pull {
        /// The distance of its chip in cells: far chips move faster, so that all arrive together.
        float moveMod;
        float alpha = 1;
    };

    void Update() override;
    void AddChip(Vec2 centre);
    Vec2 moveToCenter(Vec2 position, float moveMod, float deltaTime) const;
    Vec2 rotateAroundCenter(Vec2 position, float deltaTime) const;

    std::vector<engine::SpritePtr> _chipColors;
    int _chipPartitions = 1;
    float _speed = 0;
    float _rotateSpeed = 0;
    float _fadeSpeed = 0;
    engine::Curve _velocityDistanceCurve, _twirlDistanceCurve, _fadeDistanceCurve;

    engine::SpritePtr _sprite;
    engine::Mesh _mesh;
    std::vector<Pull> _pulls;
    bool _isRunning = false;
};

} // namespace game
