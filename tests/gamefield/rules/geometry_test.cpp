/*
 * Checks the arithmetic behind the field's picture: where a cell index lies, which fences count,
 * and how curves and flights run.
 */
#include "gamefield/rules/geometry/cubic_bezier.h"
#include "gamefield/rules/geometry/fly_path.h"
#include "gamefield/rules/geometry/geometric_util.h"
#include "gamefield/rules/model/fence_data.h"

#include <gmock/gmock.h>

namespace game {
namespace {

MATCHER_P3(IsAt, x, y, z, "")
{
    return glm::distance(arg, glm::vec3(x, y, z)) < 0.001f;
}

TEST(Geometry, PositionsReachAboveTheField)
{
    const GameFieldGeometricUtil geometry(8, 8);
    EXPECT_THAT(geometry.indexToPosition(9), IsAt(240, -240, 0.99));
    // An index above the field still has its column: -1 is column 7 of row -1, so x is 7 * 240 and
    // y is 240.
    EXPECT_THAT(geometry.indexToPosition(-1), IsAt(1680, 240, 0));
    EXPECT_THAT(geometry.indexToPosition(-8), IsAt(0, 240, -0.07));
}

TEST(Geometry, FencePairsThatAreNoNeighboursAreIgnored)
{
    // In rows of eight, 5-4 and 3-11 are neighbours. The pair 8-7 is split by the row's end, 2-11
    // is diagonal, 23 lies outside the 16 cells, and the final 0 has no partner.
    const GameFieldFenceData fences(8, 2, std::array{5, 4, 8, 7, 3, 11, 2, 11, 15, 23, 0});
    std::vector<std::pair<int, Direction>> found;
    for (int index = 0; index < 16; ++index) {
        for (const Direction side : {Direction::Right, Direction::Down}) {
            if (fences.hasFence(index, side))
                found.emplace_back(index, side);
        }
    }
    EXPECT_EQ(found, (decltype(found){{3, Direction::Down}, {4, Direction::Right}}));
}

TEST(Geometry, APathPassesThroughItsKnots)
{
    const glm::vec3 knots[] = {{0, 0, 0}, {4, 4, 0}, {8, 0, 0}};
    // Halfway along a segment the four points weigh 1, 3, 3 and 1 eighths, so x at 0.5 is (0 + 3 *
    // 1 + 3 * 2.586 + 4) / 8 = 1.8447.
    const CubicBezierPath open(knots);
    EXPECT_THAT(open.GetPointNorm(-1), IsAt(0, 0, 0));
    EXPECT_THAT(open.GetPointNorm(0.5f), IsAt(4, 4, 0));
    EXPECT_THAT(open.GetPointNorm(2), IsAt(8, 0, 0));
    // The control points are (1, 1) and (4 - √2, 4).
    EXPECT_THAT(open.GetPoint(0.5f), IsAt(1.8447, 2.375, 0));
    // A closed path wraps round, so one segment before the first knot is the last knot.
    EXPECT_THAT(CubicBezierPath(knots, CubicBezierPath::Type::Closed).GetPoint(-1), IsAt(8, 0, 0));

    const glm::vec3 thereAndBack[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {0, 0, 0}, {4, 0, 0}};
    EXPECT_THAT(CubicBezierPath(thereAndBack).GetPoint(3), IsAt(0, 0, 0));
}

TEST(Geometry, AFlightEndsBesideItsTargetAndIsTimedByItsTurn)
{
    for (const glm::vec2 target : {glm::vec2{960, 0}, {-480, 720}, {0, -1200}, {-2400, -240}}) {
        const float degrees = FlyPath::GetFinalRotationAngle({}, target);
        const glm::vec2 arm =
            FlyPath::FinalRadius * glm::vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        const glm::vec2 end = FlyPath::GetFinalPosition({}, target) + (FlyPath::isCcv({}, target) ? arm : -arm);
        EXPECT_NEAR(glm::distance(end, target), 180, 0.1);
        // The factor turns degrees into radians and divides by six: a final angle of 46 would give
        // 0.3 + 90 * 3.14159 / 1080 = 0.562 seconds.
        EXPECT_NEAR(FlyPath::getFlyTime({}, target), 0.3 + (degrees + 44) * 3.14159 / 1080, 0.001);
    }
}

} // namespace
} // namespace game
