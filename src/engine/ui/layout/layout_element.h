#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/layout_size.h"

namespace engine {

/// Indexes a `Vec2`.
enum Axis : int { AxisX, AxisY };

/// One of the nine points of a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How far the point is from the left and from the top, 0 to 1.
Vec2 FractionsOf(Alignment alignment);

/// A component that knows how much room it wants. Its height is asked for once its width has been set.
class ILayoutContent {
public:
    virtual LayoutSize Measure(Axis axis) = 0;

protected:
    ~ILayoutContent() = default;
};

/// Overrules what the other components of its node ask of a layout. A negative number overrules nothing.
class LayoutElement final : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    /// What a node asks for: the size of its text or layout, or its present size when it has neither.
    static LayoutSize SizeOf(const Node& node, Axis axis);

    Vec2 min{-1};
    Vec2 preferred{-1};
    Vec2 flexible{-1};
    /// Caps the preferred size, so that a text wraps instead of growing wider.
    Vec2 max{-1};
    /// Leaves the node where it is, as if it were no child of the layout.
    bool ignore = false;
};

} // namespace engine
