#include "pipeline/art/outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace pipeline {
namespace {

struct Point {
    double x = 0, y = 0;
};

/// The directions in which the polygon is pushed against the picture: along the rows and columns, the diagonals, and
/// the edges of the isometric diamonds that most of the world's art is made of, which rise one pixel in two.
constexpr std::array<Point, 12> Normals{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}}};

/// What of `polygon` lies where `normal · p <= limit`.
std::vector<Point> Clip(const std::vector<Point>& polygon, Point normal, double limit)
{
    std::vector<Point> kept;
    const auto side = [&](Point p) { return normal.x * p.x + normal.y * p.y - limit; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        const double sa = side(a);
        const double sb = side(b);
        if (sa <= 0)
            kept.push_back(a);
        if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) {
            const double t = sa / (sa - sb);
            kept.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return kept;
}

double Area(const std::vector<Point>& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

/// Where the lines through `a`, `b` and through `c`, `d` cross, if they do beyond `b` and before `c`.
std::optional<Point> Crossing(Point a, Point b, Point c, Point d)
{
    const Point r{b.x - a.x, b.y - a.y};
    const Point s{d.x - c.x, d.y - c.y};
    const double denominator = r.x * s.y - r.y * s.x;
    if (std::abs(denominator) < 1e-9)
        return std::nullopt;
    const double t = ((c.x - a.x) * s.y - (c.y - a.y) * s.x) / denominator;
    const double u = ((c.x - a.x) * r.y - (c.y - a.y) * r.x) / denominator;
    if (t < 1 || u > 0)
        return std::nullopt;
    return Point{a.x + r.x * t, a.y + r.y * t};
}

/// Takes away the edge whose two neighbours, drawn on until they meet, add the least area, while the polygon stays
/// within the rectangle; says how much it added, or nothing where no edge can go.
std::optional<double> DropCheapestEdge(std::vector<Point>& polygon, double width, double height)
{
    const std::size_t n = polygon.size();
    std::optional<double> cheapest;
    std::size_t dropped = 0;
    Point meeting;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = polygon[(i + n - 1) % n];
        const Point b = polygon[i];
        const Point c = polygon[(i + 1) % n];
        const Point d = polygon[(i + 2) % n];
        const std::optional<Point> p = Crossing(a, b, c, d);
        if (!p || p->x < -1e-9 || p->y < -1e-9 || p->x > width + 1e-9 || p->y > height + 1e-9)
            continue;
        const double added = std::abs((p->x - b.x) * (c.y - b.y) - (p->y - b.y) * (c.x - b.x)) / 2;
        if (!cheapest || added < *cheapest) {
            cheapest = added;
            dropped = i;
            meeting = *p;
        }
    }
    if (!cheapest)
        return std::nullopt;
    polygon[dropped] = meeting;
    polygon.erase(polygon.begin() + std::ptrdiff_t((dropped + 1) % n));
    return cheapest;
}

} // namespace

std::vector<double> FindOutline(const engine::Raster& raster, const OutlineCosts& costs)
{
    const int width = raster.width;
    const int height = raster.height;
    // How far the visible pixels reach in each direction, measured at the corners of the pixels, with y up.
    std::array<double, Normals.size()> reach;
    reach.fill(-std::numeric_limits<double>::infinity());
    bool seen = false;
    for (int row = 0; row < height; ++row) {
        const double bottom = height - 1 - row;
        for (int x = 0; x < width; ++x) {
            if (raster.At(x, row)[3] == 0)
                continue;
            seen = true;
            for (std::size_t d = 0; d < Normals.size(); ++d) {
                const Point n = Normals[d];
                const double far = n.x * (x + (n.x > 0 ? 1 : 0)) + n.y * (bottom + (n.y > 0 ? 1 : 0));
                reach[d] = std::max(reach[d], far);
            }
        }
    }
    if (!seen)
        return {};

    const double w = width;
    const double h = height;
    std::vector<Point> polygon{{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (std::size_t d = 0; d < Normals.size() && !polygon.empty(); ++d) {
        const Point n = Normals[d];
        polygon = Clip(polygon, n, reach[d] + costs.margin * (std::abs(n.x) + std::abs(n.y)));
    }
    // Corners that the clipping left next to each other, or on a straight line, say nothing.
    std::vector<Point> corners;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point previous = corners.empty() ? polygon.back() : corners.back();
        const Point at = polygon[i];
        const Point next = polygon[(i + 1) % polygon.size()];
        const double turn = (at.x - previous.x) * (next.y - at.y) - (at.y - previous.y) * (next.x - at.x);
        if (std::abs(turn) > 1e-6)
            corners.push_back(at);
    }
    if (corners.size() < 3)
        return {};

    // Each corner past a quad's four is one more triangle; fewer corners cover more. The cheapest of the polygons met
    // on the way down to four corners wins, if it spares enough.
    const auto cost = [&](const std::vector<Point>& shape, double area) {
        return area + costs.corner * std::max(0.0, double(shape.size()) - 4);
    };
    std::vector<Point> best = corners;
    double area = Area(corners);
    double bestCost = cost(corners, area);
    while (corners.size() > 3) {
        const std::optional<double> added = DropCheapestEdge(corners, w, h);
        if (!added)
            break;
        area += *added;
        if (cost(corners, area) < bestCost && corners.size() >= 3) {
            best = corners;
            bestCost = cost(corners, area);
        }
        if (corners.size() <= 4 && cost(corners, area) >= bestCost)
            break;
    }
    if (bestCost > (1 - costs.leastSaving) * w * h)
        return {};

    std::vector<double> outline;
    for (const Point corner : best) {
        outline.push_back(std::clamp(corner.x / w, 0.0, 1.0));
        outline.push_back(std::clamp(corner.y / h, 0.0, 1.0));
    }
    return outline;
}

} // namespace pipeline
