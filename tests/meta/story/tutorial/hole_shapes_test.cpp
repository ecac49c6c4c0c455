/*
 * Samples points on a grid around an L of three cells and checks that the hole's mesh covers those
 * near a cell and leaves out those farther off. The expected answer comes from plain distances,
 * independent of how the mesh is built.
 */
#include "meta/story/tutorial/overlay/hole_shapes.h"

#include "gamefield/rules/geometry/geometric_util.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A point is inside a triangle when it lies on the same side of its three edges: 0 or 3 left
// turns, so either winding will do.
bool Covers(const engine::Mesh& mesh, Vec2 point)
{
    for (std::size_t first = 0; first < mesh.triangles.size(); first += 3) {
        int leftTurns = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec2 a = mesh.vertices[mesh.triangles[first + i]].position - point;
            const Vec2 b = mesh.vertices[mesh.triangles[first + (i + 1) % 3]].position - point;
            leftTurns += a.x * b.y > a.y * b.x;
        }
        if (leftTurns % 3 == 0)
            return true;
    }
    return false;
}

TEST(HoleShapes, CellsGetAnEvenMarginInEveryTurnOfAnL)
{
    const GameFieldGeometricUtil geometry(2, 2);
    for (int missing = 0; missing < 4; ++missing) {
        std::vector cells{0, 1, 2, 3};
        std::erase(cells, missing);
        const engine::Mesh mesh = HoleShapes::Cells(geometry, cells, Vec2(0));

        for (float x = -170.3f; x < 410; x += 7) {
            for (float y = -410.1f; y < 170; y += 7) {
                float distance = CellSize;
                for (const int cell : cells) {
                    // Negative along an axis where the point is within the cell; clamping that to
                    // zero leaves the straight distance to the square.
                    const Vec2 beyond = glm::abs(Vec2(x, y) - Vec2(geometry.indexToPosition(cell))) - CellSize / 2;
                    distance = std::min(distance, glm::length(glm::max(beyond, Vec2(0))));
                }
                // Between 24 and 32 either answer is accepted, which leaves room for the outline's
                // exact course.
                if (distance < 24 || distance > 32)
                    ASSERT_EQ(Covers(mesh, {x, y}), distance < 24) << missing << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace game
