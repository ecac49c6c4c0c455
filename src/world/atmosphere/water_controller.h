#pragma once

#include "core/vocabulary.h"
#include "engine/render/components/mesh_renderer.h"

#include <utility>
#include <vector>

namespace engine {
class SpriteBatch;
}

namespace game {

/// The open sea under the world, a mesh that covers the main camera's view at every zoom but where opaque ground hides
/// it, and whose texture coordinates follow the camera so that the sea's picture stays fixed to the world while the
/// mesh moves with the view. The water shader makes it move. The mesh is laid as it is drawn, after the frame's last
/// change to the ground.
///
/// The ground lies on the world's staggered grid, whose rows of diamonds cut the plane into strips half a row high,
/// and each strip into cells half a tile wide that hold a half of each of two tiles. A cell is hidden where both halves
/// are opaque and drawn by the same surface of the ground: the whole ground where it is drawn from meshes, one chunk
/// where it is drawn from pictures (where two of those meet, a little of the sea shows through); the sea covers every
/// other cell, a little beyond it.
class WaterController final : public engine::MeshRenderer {
public:
    static void Describe(Fields<WaterController>& fields);

    /// How many times larger than its own size the sea's picture is drawn.
    float Zoom() const { return _zoom; }
    /// The ground over the sea. Without one, or while it is not shown, the sea covers the whole view.
    void SetGround(engine::SpriteBatch& ground);

    void Draw(engine::Painter& painter) override;
    /// Finds anew what the ground hides where it has changed since, as drawing does first.
    void FollowGround();

private:
    /// Cells half a tile wide, from the first to past the last.
    using Run = std::pair<int, int>;
    /// A stretch of a strip, in world units.
    using Stretch = std::pair<float, float>;

    void OnCreated() override;
    void LateUpdate() override;
    engine::Mesh Sea();
    /// Finds the cells that the ground hides, strip by strip.
    void FindHidden();
    /// The parts of the strip from `from` to `to` that the ground leaves open.
    void OpenParts(int strip, float from, float to, std::vector<Stretch>& open) const;
    void AddSea(engine::Mesh& mesh, Vec2 min, Vec2 max) const;

    float _zoom = 1;
    /// The picture that repeats, whose size in world units sets the repeat.
    std::string _sprite = "water_sea";
    Vec2 _repeat{128};
    /// The view that the sea covers, in world units, with the node at its middle.
    Vec2 _at{0};
    Vec2 _half{0};

    Ref<engine::SpriteBatch> _ground;
    int _groundRebuilds = -1;
    bool _groundFromPictures = false;
    /// Of each strip from `_firstStrip` up, the runs of cells that the ground hides, in order.
    int _firstStrip = 0;
    std::vector<std::vector<Run>> _hidden;
};

} // namespace game
