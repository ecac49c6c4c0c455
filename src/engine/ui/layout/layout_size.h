#pragma once

#include <span>

namespace engine {

/// What an element asks of a layout along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left when everybody has the preferred size.
    float flexible = 0;
};

/// A stretch of one axis, measured from the left or from the top.
struct LayoutSpan {
    float start = 0;
    float size = 0;

    bool operator==(const LayoutSpan&) const = default;
};

/// What a line of elements asks for as a whole, along the line and across it.
LayoutSize SizeAlong(std::span<const LayoutSize> elements, float spacing);
LayoutSize SizeAcross(std::span<const LayoutSize> elements);

/// Shares `room` among a line of elements. `alignment` (0 start, 1 end) places them when none is flexible.
void DistributeAlong(std::span<const LayoutSize> elements, LayoutSpan room, float spacing, float alignment,
                     std::span<LayoutSpan> places);
LayoutSpan PlaceAcross(LayoutSize element, LayoutSpan room, float alignment);

} // namespace engine
