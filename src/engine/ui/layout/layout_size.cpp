/*
 * Does the arithmetic of layouts on plain numbers, without nodes. A line is summed up by SizeAlong
 * and SizeAcross, and its room is shared out by DistributeAlong and PlaceAcross.
 */
#include "engine/ui/layout/layout_size.h"

#include <algorithm>
#include <cmath>

namespace engine {

LayoutSize SizeAlong(std::span<const LayoutSize> elements, float spacing)
{
    // The size is unsigned, so an empty line must not reach the subtraction.
    const float gaps = elements.empty() ? 0 : spacing * float(elements.size() - 1);
    LayoutSize total{gaps, gaps, 0};
    for (const LayoutSize& element : elements) {
        total.min += element.min;
        total.preferred += element.preferred;
        total.flexible += element.flexible;
    }
    return total;
}

LayoutSize SizeAcross(std::span<const LayoutSize> elements)
{
    LayoutSize largest;
    for (const LayoutSize& element : elements) {
        largest.min = std::max(largest.min, element.min);
        largest.preferred = std::max(largest.preferred, element.preferred);
        largest.flexible = std::max(largest.flexible, element.flexible);
    }
    return largest;
}

// Everyone grows from minimum towards preferred by the same fraction, and only what is left goes
// to flexible shares. Two elements of min 20 and preferred 60 with spacing 10 in a room of 90 get
// growth (90 - 50) / 80 = 0.5, so 40 each. `places` must hold as many spans as there are elements.
void DistributeAlong(std::span<const LayoutSize> elements, LayoutSpan room, float spacing, float alignment,
                     std::span<LayoutSpan> places)
{
    const LayoutSize total = SizeAlong(elements, spacing);
    const float give = total.preferred - total.min;
    const float growth = give > 0 ? std::clamp((room.size - total.min) / give, 0.0f, 1.0f) : 1.0f;
    const float spare = room.size - std::lerp(total.min, total.preferred, growth);
    const float sparePerShare = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;

    // Spare is negative when even the minimums do not fit; centred, the line then sticks out
    // equally at both ends.
    float cursor = room.start + (sparePerShare > 0 ? 0 : spare * alignment);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const LayoutSize& element = elements[i];
        places[i] = {cursor, std::lerp(element.min, element.preferred, growth) + element.flexible * sparePerShare};
        cursor += places[i].size + spacing;
    }
}

LayoutSpan PlaceAcross(LayoutSize element, LayoutSpan room, float alignment)
{
    const float wanted = element.flexible > 0 ? room.size : std::min(element.preferred, room.size);
    // The minimum holds even when it overflows the room.
    const float size = std::max(wanted, element.min);
    return {room.start + (room.size - size) * alignment, size};
}

} // namespace engine
