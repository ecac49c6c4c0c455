#include "meta/story/tutorial/overlay/hole_shapes.h"

#include "gamefield/rules/geometry/geometric_util.h"

namespace game::HoleShapes {
namespace {

using engine::Mesh;

constexpr int EllipseSlices = 64;
constexpr float CornerRadius = 20;

constexpr float HalfCell = CellSize / 2;
constexpr float QuarterCell = CellSize / 4;
/// As wide as the arms of the inner corner piece.
constexpr float Margin = 0.22f * HalfCell;

/// Triangles from the first point to each pair of the others.
Mesh Fan(const std::vector<Vec2>& points, Vec2 scale = Vec2(1))
{
    Mesh mesh;
    for (const Vec2 point : points)
        mesh.vertices.push_back({point * scale});
    for (std::uint32_t i = 2; i < points.size(); ++i)
        mesh.triangles.insert(mesh.triangles.end(), {0, i - 1, i});
    return mesh;
}

/// A fan that goes all the way round the origin.
Mesh Disc(std::vector<Vec2> rim)
{
    const auto last = std::uint32_t(rim.size());
    rim.insert(rim.begin(), Vec2(0));
    Mesh mesh = Fan(rim);
    mesh.triangles.insert(mesh.triangles.end(), {0, last, 1});
    return mesh;
}

Mesh Quad(Vec2 size)
{
    Mesh mesh;
    mesh.AddQuad(-size / 2.f, size / 2.f);
    return mesh;
}

/// The direction at so many degrees clockwise from the top.
Vec2 Bearing(float degrees)
{
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

/// What the outline of cells is put together from, each piece as it lies above a cell.
struct CellPieces {
    Mesh fill = Quad(Vec2(CellSize));
    Mesh border = Quad({HalfCell, Margin});
    Mesh outerCorner = Fan(
        {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {-0.15f, 0.45f}, {0.25f, 0.25f}, {0.45f, -0.15f}, {0.5f, -0.5f}}, Vec2(Margin));
    Mesh innerCorner = Fan({{-0.5f, -0.5f},
                            {-0.5f, 0.5f},
                            {-0.28f, 0.5f},
                            {-0.28f, -0.15f},
                            {-0.25f, -0.25f},
                            {-0.15f, -0.28f},
                            {0.5f, -0.28f},
                            {0.5f, -0.5f}},
                           Vec2(HalfCell));
};

/// One side of a cell: the steps to the cell beyond it and to the one beyond the next side clockwise.
struct Side {
    float degrees;
    glm::ivec2 outward;
    glm::ivec2 onward;
};

constexpr Side Sides[] = {{0, {0, -1}, {1, 0}}, {-90, {1, 0}, {0, 1}}, {180, {0, 1}, {-1, 0}}, {90, {-1, 0}, {0, -1}}};

/// The margin along an open side, drawn as if that were the top one. `isOut` takes a step from the cell.
Mesh BorderOf(const Side& side, const CellPieces& pieces, const auto& isOut)
{
    constexpr float MarginMiddle = HalfCell + Margin / 2;
    Mesh mesh;
    for (const int half : {-1, 1}) {
        const float x = float(half) * QuarterCell;
        // Two sides meet in an inner corner, and the level one draws it for both.
        if (isOut(side.outward + side.onward * half))
            mesh.Append(pieces.border, {x, MarginMiddle});
        else if (side.outward.x == 0)
            mesh.Append(pieces.innerCorner, {x, HalfCell + QuarterCell}, half > 0 ? 90 : 0);
    }
    if (isOut(side.outward + side.onward) && isOut(side.onward))
        mesh.Append(pieces.outerCorner, Vec2(MarginMiddle));
    return mesh;
}

} // namespace

Mesh Ellipse(Vec2 halfSize)
{
    std::vector<Vec2> rim;
    for (int slice = 0; slice < EllipseSlices; ++slice)
        rim.push_back(halfSize * Bearing(360.f * float(slice) / EllipseSlices));
    return Disc(std::move(rim));
}

Mesh RoundedRectangle(Vec2 halfSize)
{
    std::vector<Vec2> rim;
    for (const float start : {0.f, 90.f, 180.f, 270.f}) {
        rim.push_back(halfSize * glm::round(Bearing(start)));
        const Vec2 center = (halfSize - CornerRadius) * glm::sign(Bearing(start + 45));
        for (const float turn : {0.f, 45.f, 90.f})
            rim.push_back(center + CornerRadius * Bearing(start + turn));
    }
    return Disc(std::move(rim));
}

Mesh Cells(const GameFieldGeometricUtil& geometry, std::span<const int> indexes, Vec2 origin)
{
    const CellPieces pieces;
    Mesh mesh;
    for (const int index : indexes) {
        const auto isOut = [&](glm::ivec2 step) {
            const glm::ivec2 place = geometry.indexToIndexedXY(index) + step;
            return place.x < 0 || place.x >= geometry.width() ||
                   std::ranges::count(indexes, geometry.indexedXYtoIndex(place)) == 0;
        };

        const Vec2 position = Vec2(geometry.indexToPosition(index)) - origin;
        mesh.Append(pieces.fill, position);
        for (const Side& side : Sides)
            if (isOut(side.outward))
                mesh.Append(BorderOf(side, pieces, isOut), position, side.degrees);
    }
    return mesh;
}

} // namespace game::HoleShapes
