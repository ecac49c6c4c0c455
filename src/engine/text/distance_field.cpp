/*
 * Turns a closed outline into a bitmap of signed distances. `MakeDistanceField` sizes a grid
 * around the outline and adds the edges one by one; each edge lowers the distances of the pixels
 * near it and marks where it crosses the pixel rows. Once all edges are in, `ToBitmap` takes the
 * size of each distance from the first record and its sign from the second.
 */
#include "engine/text/distance_field.h"

#include <cmath>

namespace engine {
namespace {

/// Each channel rounds at another point, so their mean is four times as fine as one byte.
Pixel Encode(float distance)
{
    // Maps -1..1 to 0..255. On the outline the value is 127.5, the channels become 127, 127, 128
    // and 128, and their mean is again 127.5.
    const float value = 127.5f * (1 + distance);
    return {value + 0.125f, value + 0.375f, value + 0.625f, value + 0.875f};
}

/// What is known of each pixel's centre, bottom row first.
class Grid {
public:
    Grid(glm::ivec2 size, int reach)
        : _size(size),
          _reach(reach),
          _nearestSquared(std::size_t(size.x) * size.y, float(reach * reach)),
          _windingSteps(_nearestSquared.size())
    {
    }

    /// Pixel centres lie at whole coordinates, and the edge is at least `reach` away from the grid's sides.
    void Add(const Edge& edge)
    {
        MeasureAround(edge);
        CountCrossings(edge);
    }

    Bitmap ToBitmap() const
    {
        Bitmap bitmap(_size);
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0, winding = 0; x < _size.x; ++x) {
                // The running sum of steps along a row is the winding number at this pixel. Any
                // value but 0 is inside, so overlapping contours of the same direction stay
                // filled.
                winding += _windingSteps[y * _size.x + x];
                const float distance = std::sqrt(_nearestSquared[y * _size.x + x]) / float(_reach);
                // The grid's bottom row comes first, the bitmap's top row does, hence the flip.
                bitmap.Set(x, _size.y - 1 - y, Encode(winding ? distance : -distance));
            }
        }
        return bitmap;
    }

private:
    void MeasureAround(const Edge& edge)
    {
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(edge.from, edge.to)) - _reach, 0);
        const glm::ivec2 last = glm::min(glm::ivec2(glm::max(edge.from, edge.to)) + _reach, _size - 1);
        const Vec2 along = edge.to - edge.from;
        // The floor keeps an edge of no length from dividing by zero; it is then measured as a
        // point.
        const Vec2 projection = along / std::max(glm::dot(along, along), 1e-6f);
        for (int y = first.y; y <= last.y; ++y) {
            float* row = &_nearestSquared[y * _size.x];
            for (int x = first.x; x <= last.x; ++x) {
                float dx = float(x) - edge.from.x;
                float dy = float(y) - edge.from.y;
                // The position along the edge of the point nearest to the pixel, from 0 to 1.
                // Clamping makes the ends count beyond the edge.
                const float t = Clamp01(dx * projection.x + dy * projection.y);
                dx -= t * along.x;
                dy -= t * along.y;
                if (const float squared = dx * dx + dy * dy; squared < row[x])
                    row[x] = squared;
            }
        }
    }

    void CountCrossings(const Edge& edge)
    {
        const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
        // The lower end counts and the upper does not, so a corner shared by two rising edges is
        // crossed once. A level edge gets no rows, which also keeps the division below from zero.
        for (int y = int(std::ceil(low)); float(y) < high; ++y) {
            const float x = Lerp(edge.from.x, edge.to.x, (float(y) - edge.from.y) / (edge.to.y - edge.from.y));
            // The step goes to the first pixel at or right of the crossing. An edge from (2, 0.5)
            // to (4, 2.5) crosses row 1 at 2.5 and marks column 3.
            _windingSteps[y * _size.x + int(std::ceil(x))] += edge.to.y > edge.from.y ? 1 : -1;
        }
    }

    glm::ivec2 _size;
    int _reach;
    // Must stay declared before `_windingSteps`, which is constructed with its size.
    std::vector<float> _nearestSquared;
    std::vector<int> _windingSteps;
};

} // namespace

DistanceField MakeDistanceField(std::span<const Edge> outline, int reach)
{
    // The outline must not be empty. As it is closed, the `to` points alone cover every corner.
    Rect ink{outline.front().from, outline.front().from};
    for (const Edge& edge : outline)
        ink = ink.Joined({edge.to, edge.to});
    // Whole bounds keep pixels aligned with the outline's units. With a reach of 14, ink from 0.3
    // to 10.6 gives -14 to 25, which is 39 pixels.
    const Rect area{glm::floor(ink.min) - float(reach), glm::ceil(ink.max) + float(reach)};

    Grid grid(area.Size(), reach);
    // Subtracting this puts the first pixel's centre at 0, as `Grid` expects.
    const Vec2 firstCentre = area.min + 0.5f;
    for (const Edge& edge : outline)
        grid.Add({edge.from - firstCentre, edge.to - firstCentre});
    return {grid.ToBitmap(), area};
}

} // namespace engine
