#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Says that all that its node and the nodes below it draw lies within a rectangle, on the node's layer, so that a
/// camera that does not see the rectangle or the layer passes over the whole subtree without visiting it. Nodes with
/// bounds in a grid are the spatial index of a large map: what lies off the screen costs one test per cell, and so does
/// a cell that only a camera drawing into a target sees.
///
/// The rectangle is the node's own, so it moves, turns and scales with the node. It must hold what is drawn below: what
/// pokes out of it disappears as soon as the rectangle leaves the view. `Fit` measures it.
class DrawBounds final : public Drawable {
public:
    static void Describe(Fields<DrawBounds>& fields);

    /// In the node's coordinates.
    Rect Bounds() const { return {_min, _max}; }
    void SetBounds(const Rect& bounds)
    {
        _min = bounds.min;
        _max = bounds.max;
    }
    /// Sets the bounds to hold what the live renderers of the subtree draw now. Call it again after moving or changing
    /// them in a way that may leave the bounds.
    void Fit();

    void Contribute(NodeDrawing& drawing) override;

private:
    Vec2 _min{0};
    Vec2 _max{0};
};

} // namespace engine
