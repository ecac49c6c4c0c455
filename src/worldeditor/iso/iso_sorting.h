#pragma once

#include "engine/scene/component.h"
#include "worldeditor/vocabulary.h"

#include <string>
#include <vector>

namespace engine {
class Renderer;
}

namespace editor {

/// A box on the screen's plane, from the x and y of a 3D box's corners. Touching edges intersect.
struct Bounds2D {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;

    static Bounds2D Of(engine::Rect rect) { return {rect.min.x, rect.min.y, rect.max.x, rect.max.y}; }
    bool Intersects(const Bounds2D& other) const;
    /// "Min: (0, 0)  Max: (1, 1)".
    std::string ToString() const;
};

class IsometricSortingController;

/// How an object stands on the ground: at one point, or along a segment (a wall, a long fence).
enum class SortType { Point, Line };

/// An object of the isometric picture that is drawn in order of its footprint rather than of one depth: a point or a
/// segment on the ground, relative to its node. A still object is compared once, when it registers, with the still
/// objects whose bounds its own overlap, and the verdicts are kept as drawn-after edges; a moving one is compared anew
/// by the pass that orders them.
class BaseSortObjectController final : public engine::Component {
public:
    bool isMovable = false;
    SortType sortType = SortType::Point;
    Vec3 SorterPositionOffset{0};
    Vec3 SorterPositionOffset2{0};

    Vec3 SortingPoint1() const;
    Vec3 SortingPoint2() const;
    /// The mean height of a segment's two points; a point's own.
    float SortingLineCenterHeight() const;

    /// Registers with `engine`, bounded by `renderer`; a still object takes its bounds now, once.
    void Init(IsometricSortingController& engine, const engine::Renderer& renderer);
    void Unregister();
    Bounds2D TheBounds() const;

    /// The still objects that it is drawn after, and those drawn after it.
    const std::vector<BaseSortObjectController*>& StaticDependencies() const { return _staticDependencies; }
    const std::vector<BaseSortObjectController*>& InverseStaticDependencies() const
    {
        return _inverseStaticDependencies;
    }
    /// The moving objects that it is drawn after in this frame, which the ordering pass fills.
    std::vector<BaseSortObjectController*> movingDependencies;
    /// Every object that it must be drawn after now: the still ones, then the moving ones.
    const std::vector<BaseSortObjectController*>& ActiveDependencies();

    /// Its place in the drawing order: its local depth.
    void SetRendererSortingOrder(float order);

    /// 1 when `a` is drawn after (in front of) `b`, -1 when before, 0 when they have no order.
    static int CompareIsoSorters(const BaseSortObjectController& a, const BaseSortObjectController& b);

private:
    friend class IsometricSortingController;

    void OnDestroyed() override { Unregister(); }

    IsometricSortingController* _isoEngine = nullptr;
    const engine::Renderer* _renderer = nullptr;
    Bounds2D _cachedBounds;
    std::vector<BaseSortObjectController*> _staticDependencies;
    std::vector<BaseSortObjectController*> _inverseStaticDependencies;
    std::vector<BaseSortObjectController*> _activeDependencies;
};

/// The registry of the sortable objects: the still ones with their edges, and the moving ones.
class IsometricSortingController final {
public:
    void RegisterSprite(BaseSortObjectController& sprite);
    void UnregisterSprite(BaseSortObjectController& sprite);

    const std::vector<BaseSortObjectController*>& StaticSprites() const { return _staticSpriteList; }
    const std::vector<BaseSortObjectController*>& MovableSprites() const { return _movableSpriteList; }

    /// Every object of `full`: nothing is left out for being off screen.
    static void FilterListByVisibility(const std::vector<BaseSortObjectController*>& full,
                                       std::vector<BaseSortObjectController*>& destination);

private:
    void SetupStaticDependencies(BaseSortObjectController& sprite);

    std::vector<BaseSortObjectController*> _staticSpriteList;
    std::vector<BaseSortObjectController*> _movableSpriteList;
};

} // namespace editor
