/*
 * Checks the arithmetic of the isometric ground: tile index to world position and back, the
 * neighbour tables and the text keys, then box overlap and the map's settings. The tiles are
 * diamonds 64 wide and 32 high, in rows 16 apart, with the odd rows pushed half a tile to the
 * right. Those odd rows are the ones for which IsEven answers true, and the neighbour lookup
 * depends on that answer.
 */
#include "engine/json/fields.h"
#include "world/ground/geom_utils.h"
#include "world/scene/map_config.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GeomUtils, TheShiftedRowsAreTheOddOnesAndCountAsEven)
{
    // The negative rows matter because in C++ the remainder of -1 by 2 is -1, so a test for a
    // remainder of 1 would miss them.
    for (const auto& [row, even] : std::vector<std::pair<float, bool>>{
             {0, false}, {1, true}, {2, false}, {3, true}, {-1, true}, {-2, false}, {-3, true}})
        EXPECT_EQ(GeomUtils::IsEven(row), even) << row;
    // Row 5 is shifted: x = 3 * 64 + 32 = 224, y = 80. Row 4 below is not: x = 192, y = 64.
    EXPECT_EQ(GeomUtils::GetTargetPosition({3, 5}), Vec3(3 * 64 + 32, 5 * 16, 0));
    EXPECT_EQ(GeomUtils::GetTargetPosition({3, 4}), Vec3(3 * 64, 4 * 16, 0));
}

TEST(GeomUtils, EveryPointInsideATilesDiamondFindsThatTile)
{
    // The range crosses zero both ways, so rounding towards zero instead of down would show up
    // here.
    for (int y = -5; y <= 5; ++y) {
        for (int x = -3; x <= 3; ++x) {
            const Vec2 index(x, y);
            const Vec2 centre(GeomUtils::GetTargetPosition(index));
            // Just inside each corner of the diamond, and its centre.
            for (const Vec2 offset : {Vec2(0), Vec2(31, 0), Vec2(-31, 0), Vec2(0, 15), Vec2(0, -15), Vec2(15, 7)})
                EXPECT_EQ(GeomUtils::CalcTileIndex({centre + offset, 0}), index) << x << " " << y << " " << offset.x;
        }
    }
}

TEST(GeomUtils, NeighboursAreMutualAndShareTheirEdges)
{
    // Slot n and slot n ^ 2 (for the edges) or n ^ 6 (for the corners) point at each other.
    constexpr int Opposite[8] = {2, 3, 0, 1, 6, 7, 4, 5};
    for (const float row : {0.f, 1.f}) {
        const Vec2 tile{4, row};
        for (int slot = 0; slot < 8; ++slot) {
            const Vec2 neighbour = tile + GeomUtils::NeighboursOf(GeomUtils::IsEven(row))[slot];
            // The way back is looked up by the neighbour's own row, since a step over an edge
            // lands in a row of the other parity, which has its own table.
            EXPECT_EQ(neighbour + GeomUtils::NeighboursOf(GeomUtils::IsEven(neighbour.y))[Opposite[slot]], tile)
                << "row " << row << ", slot " << slot;
            const float distance =
                glm::length(Vec2(GeomUtils::GetTargetPosition(neighbour)) - Vec2(GeomUtils::GetTargetPosition(tile)));
            // Edge neighbours lie half a tile across and one row away, about 35.8. Corner
            // neighbours lie a full tile sideways (64, odd slots) or two rows up or down (32, even
            // slots).
            EXPECT_NEAR(distance, slot < 4 ? std::hypot(32.f, 16.f) : (slot % 2 ? 64.f : 32.f), 1e-3f);
        }
    }
}

TEST(GeomUtils, KeysAreTheIndexJoinedByAnUnderscore)
{
    EXPECT_EQ(GeomUtils::indexToKey({3, 5}), "3_5");
    EXPECT_EQ(GeomUtils::indexToKey({-1, 4}), "-1_4");
    EXPECT_EQ(GeomUtils::keyToIndex("-1_4"), Vec2(-1, 4));
    // Both halves must be present and whole: "3.5_4" is refused, not cut to 3.
    for (const char* bad : {"3", "a_b", "3_", "_4", "3.5_4"})
        EXPECT_THROW(GeomUtils::keyToIndex(bad), std::invalid_argument) << bad;
}

TEST(BoundsExtensions, TouchingBoxesOverlapOnlyInTheOrdinaryTest)
{
    const Rect box{{0, 0}, {10, 10}};
    const Rect touching{{10, 0}, {20, 10}};
    // With true, boxes that merely share the edge x = 10 do not count as overlapping.
    EXPECT_FALSE(BoundsExtensions::Intersects(box, touching, true));
    EXPECT_TRUE(BoundsExtensions::Intersects(box, touching, false));
    EXPECT_TRUE(BoundsExtensions::Intersects(box, {{9, 9}, {20, 20}}, true));
}

TEST(MapConfig, WhatTheSceneLeavesOutKeepsItsDefaults)
{
    // Only MaxZoom is given inside zoom, so its sibling MinZoom must survive: a nested object is
    // filled in field by field, not replaced.
    const auto config = engine::ReadJson<MapConfig>(R"({"zoom": {"MaxZoom": 450}})", "World.json");
    EXPECT_EQ(config.ZoomLimits().MaxZoom, 450);
    EXPECT_EQ(config.ZoomLimits().MinZoom, 200);
    EXPECT_EQ(config.DoubleTapInterval(), 0.3f);
    EXPECT_EQ(config.TouchHoldInterval(), 1);
    EXPECT_EQ(config.TimeToCenterCameraOnObject(), 0.5f);
    EXPECT_EQ(config.ColorOfBackgound(), Color(0, 1, 1, 1));
    EXPECT_FALSE(config.EmptySprite());
}

} // namespace
} // namespace game
