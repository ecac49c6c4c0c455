/*
 * Checks triangulation and the point test on concave outlines. An outline is a list of corners
 * that does not repeat the first one, and the triangulation gives back indices into that list,
 * three to a triangle.
 */
#include "engine/ui/mesh_cutting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Area(std::span<const Vec2> points, const std::vector<std::uint32_t>& triangles)
{
    float area = 0;
    for (std::size_t at = 0; at < triangles.size(); at += 3) {
        const Vec2 a = points[triangles[at]], b = points[triangles[at + 1]], c = points[triangles[at + 2]];
        // Half the cross product of two sides, made positive so that the winding does not matter.
        // Overlapping triangles would count twice and show as too large a sum.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

/// A square of side 100 with a round knob on its top edge whose bulb is wider than its neck, as a jigsaw piece has.
std::vector<Vec2> SquareWithKnob()
{
    std::vector<Vec2> outline{{-50, -50}, {50, -50}, {50, 50}, {8, 50}, {8, 62}};
    for (int step = 0; step <= 16; ++step) {
        // The arc runs from 0.6 below the right horizontal, over the top, to 0.6 below the left
        // one. Its radius of 16 is twice the half width of the neck, which makes the outline curl
        // back under the bulb.
        const float angle = -0.6f + (std::numbers::pi_v<float> + 1.2f) * float(step) / 16;
        outline.push_back({16 * std::cos(angle), 74 + 16 * std::sin(angle)});
    }
    outline.insert(outline.end(), {{-8, 62}, {-8, 50}, {-50, 50}});
    return outline;
}

TEST(Polygon, TriangulationCoversAConcaveOutlineExactlyEitherWayRound)
{
    const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vec2> notch{{0, 0}, {10, 0}, {10, 10}, {5, 3}, {0, 10}};
    // The notch cuts a triangle 10 wide and 7 deep out of the square: 100 - 35 = 65.
    for (const auto& [outline, area] : {std::pair(square, 100.f), std::pair(notch, 65.f)}) {
        auto turned = outline;
        std::reverse(turned.begin(), turned.end());
        for (const auto& points : {outline, turned}) {
            const auto triangles = Triangulate(points);
            // A simple outline of n corners splits into n - 2 triangles, so the five corners of
            // the notch give nine indices.
            EXPECT_EQ(triangles.size(), (points.size() - 2) * 3);
            EXPECT_NEAR(Area(points, triangles), area, 0.01f);
        }
    }
}

TEST(Polygon, AKnobCatchesItsBulbAndLetsTheGapsBesideItsNeckThrough)
{
    const std::vector<Vec2> piece = SquareWithKnob();
    const auto triangles = Triangulate(piece);
    EXPECT_EQ(triangles.size(), (piece.size() - 2) * 3);
    struct Case {
        Vec2 point;
        bool inside;
    };
    // (12, 68) is about 13.4 from the bulb's centre at (0, 74) and so inside it. (12, 54) has the
    // same x but lies in the gap between the bulb and the square, which a test against the
    // bounding box would get wrong.
    for (const auto& [point, inside] :
         {Case{{0, 0}, true}, Case{{0, 80}, true}, Case{{12, 68}, true}, Case{{12, 54}, false}, Case{{-12, 54}, false},
          Case{{0, 95}, false}, Case{{49, 49}, true}, Case{{51, 0}, false}})
        EXPECT_EQ(PolygonContains(piece, point), inside) << point.x << ", " << point.y;
}

} // namespace
} // namespace engine
