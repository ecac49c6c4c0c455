#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/render/frame/damage.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <span>
#include <vector>

namespace engine {
class Camera;
class MeshRenderer;
} // namespace engine

namespace editor {

/// The outline of the ground's cells over the whole view, so that the designer sees where each tile lies even over
/// water: one cell's outline repeated every 64 by 32 world units, drawn just above the ground and under everything
/// that stands on it. Each frame it covers what the camera sees, but for the parts of the screen that the panels hide:
/// a whole screen of blended pixels costs a software renderer as much as the water under it.
class GridController final : public engine::Component {
public:
    /// The size of one repeat of the grid's picture in world units: a ground tile.
    static constexpr engine::Vec2 TileSize{64, 32};

    /// The part of the grid's picture that covers the screen, in repeats of one tile: its width and height are the
    /// tiles across and down, its corner where the camera's view begins within a repeat. `orthographicSize` is half
    /// the view's height in world units.
    static engine::Rect TextureRect(engine::Vec2 camera, float orthographicSize, engine::Vec2 screen);

    /// The parts of a screen of that size left uncovered by `hidden`, all in screen pixels: rectangles that do not
    /// overlap, row by row from the bottom, each as wide as it can be.
    static std::vector<engine::Rect> UncoveredParts(engine::Vec2 screen, std::span<const engine::Rect> hidden);
    /// Those parts in whole pixels, with those above one another of the same width joined: all that a camera of the
    /// world must draw. Boxes that join with few pixels under the panels are joined, and where they are still too
    /// many, more are joined into boxes that reach under the panels a little.
    static engine::PixelBoxes UncoveredBoxes(glm::ivec2 screen, std::span<const engine::Rect> hidden);
    /// The most pixels beneath the panels that joining two boxes may add: on a software renderer each box costs a trip
    /// through the triangles that touch it, about what drawing the world over this many pixels costs.
    static constexpr long long JoinedPixels = 6000;

    void SetCamera(engine::Camera& camera);
    /// Where the panels hide the screen wholly, in screen pixels from the bottom left: the grid is not drawn there.
    /// The grid follows at once, so it may be told after its own late update of the frame.
    void SetHidden(std::span<const engine::Rect> hidden);

private:
    void OnCreated() override;
    void LateUpdate() override;
    /// Covers the camera's view anew where it or the hidden parts changed.
    void Refresh();

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::MeshRenderer> _gridImage;
    engine::Rect _uv;
    engine::Rect _covered;
    std::vector<engine::Rect> _hidden;
    std::vector<engine::Rect> _coveredHidden;
};

/// One cell of the grid: the outline of a ground tile's diamond, whose corners touch the middle of each edge.
engine::TexturePtr GridTile();

} // namespace editor
