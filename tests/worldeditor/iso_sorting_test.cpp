/*
 * Checks how isometric objects are put in drawing order, from the comparison of two footprints,
 * through the intersection of bounds, to the dependency lists that registered objects keep about
 * each other. The fixture builds sorters as children of the driver's root. A bare sorter is enough
 * for a comparison, while the dependency lists need one that also has a renderer and has been
 * through Init. In a verdict, 1 means that the first argument is in front and -1 that it is
 * behind.
 */
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "support/engine/engine_driver.h"
#include "worldeditor/iso/iso_sorting.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

using engine::Vec3;

class IsoSorting : public ::testing::Test {
protected:
    /// A point at its node, or a segment from the node's place plus `from` to plus `to`.
    BaseSortObjectController& Point(Vec3 at)
    {
        BaseSortObjectController& sorter = driver.Root().AddChild("point").Add<BaseSortObjectController>();
        sorter.GetNode().SetPosition(at);
        return sorter;
    }
    BaseSortObjectController& Line(Vec3 from, Vec3 to)
    {
        // The node stays at the origin, so the two offsets can be read as world coordinates.
        BaseSortObjectController& sorter = Point({0, 0, 0});
        sorter.sortType = SortType::Line;
        sorter.SorterPositionOffset = from;
        sorter.SorterPositionOffset2 = to;
        return sorter;
    }
    /// Registers a still object drawn as a 64 x 32 sprite about its node.
    BaseSortObjectController& Registered(BaseSortObjectController& sorter)
    {
        auto& renderer = sorter.GetNode().Add<engine::SpriteRenderer>();
        auto sprite = std::make_shared<engine::Sprite>();
        // With the pivot in the middle and one pixel per unit, a sprite at y 20 covers y 4 to 36
        // and one at y 10 covers -6 to 26, so these two overlap.
        sprite->rect = {{0, 0}, {64, 32}};
        sprite->pivot = {0.5f, 0.5f};
        sprite->pixelsPerUnit = 1;
        renderer.SetSprite(sprite);
        sorter.Init(engine, renderer);
        return sorter;
    }

    // Made before the scene, so that it outlives the objects that take themselves out of it as the scene ends.
    IsometricSortingController engine;
    support::EngineDriver driver;
};

TEST_F(IsoSorting, FootprintsCompareByEveryRuleAndTieBreak)
{
    const auto compare = [](const BaseSortObjectController& a, const BaseSortObjectController& b) {
        return BaseSortObjectController::CompareIsoSorters(a, b);
    };
    BaseSortObjectController& low = Point({0, 10, 0});
    BaseSortObjectController& high = Point({0, 20, 0});
    // The wall rises from (-10, 0) to (10, 10), so it is 5 high at x 0 and 7.5 high at x 5. The
    // point (5, 6) is therefore in front, although it lies above the wall's centre. The crossing
    // segments have centre heights 2 and 5, against the wall's 5, which gives 1 and then 0.
    BaseSortObjectController& wall = Line({-10, 0, 0}, {10, 10, 0});
    const struct {
        const char* name;
        int verdict;
        int expected;
    } cases[] = {
        {"the lower point is in front", compare(low, high), 1},
        {"the higher point is behind", compare(high, low), -1},
        {"points at one height have no order", compare(low, Point({5, 10, 0})), 0},
        {"a point above a segment is behind it", compare(Point({0, 11, 0}), wall), -1},
        {"a point below a segment is in front", compare(Point({0, -1, 0}), wall), 1},
        {"a point exactly on a segment is behind it", compare(Point({0, 5, 0}), wall), -1},
        {"a point beside a slope, under it", compare(Point({5, 6, 0}), wall), 1},
        {"a segment against a point is the point's verdict negated", compare(wall, Point({0, 11, 0})), 1},
        {"a segment wholly in front of another", compare(Line({-10, -20, 0}, {10, -10, 0}), wall), 1},
        {"a segment wholly behind another", compare(Line({-10, 20, 0}, {10, 30, 0}), wall), -1},
        // Each crosses the other: neither's points agree, and the centres decide, the lower one in front.
        {"crossing segments, by their centres", compare(Line({-10, 10, 0}, {10, -6, 0}), wall), 1},
        {"crossing segments at one centre height", compare(Line({-10, 10, 0}, {10, 0, 0}), wall), 0},
    };
    for (const auto& [name, verdict, expected] : cases)
        EXPECT_EQ(verdict, expected) << name;
}

TEST_F(IsoSorting, BoundsIntersectWhenTheyTouchAndSayWhereTheyLie)
{
    // The four numbers are the minimum x and y, then the maximum x and y. A shared corner counts
    // as an intersection.
    const Bounds2D unit{0, 0, 1, 1};
    EXPECT_TRUE(unit.Intersects({1, 1, 2, 2}));
    EXPECT_FALSE(unit.Intersects({1.01f, 0, 2, 1}));
    EXPECT_FALSE(unit.Intersects({0, -3, 1, -2}));
    EXPECT_EQ(unit.ToString(), "Min: (0, 0)  Max: (1, 1)");
}

TEST_F(IsoSorting, StillObjectsGainEdgesWithOverlappingOnesAndLoseThemAsTheyGo)
{
    BaseSortObjectController& back = Registered(Point({0, 20, 0}));
    BaseSortObjectController& front = Registered(Point({0, 10, 0}));
    // This sprite covers x 468 to 532, while the others end at x 32.
    BaseSortObjectController& far = Registered(Point({500, 0, 0}));
    BaseSortObjectController& walker = Point({0, 0, 0});
    // The flag has to be set before Registered calls Init, which files the object among the still
    // or the movable ones.
    walker.isMovable = true;
    Registered(walker);

    EXPECT_EQ(front.StaticDependencies(), std::vector{&back}) << "drawn after what lies behind it";
    EXPECT_EQ(back.InverseStaticDependencies(), std::vector{&front});
    EXPECT_TRUE(far.StaticDependencies().empty() && far.InverseStaticDependencies().empty()) << "no overlap";
    EXPECT_EQ(engine.StaticSprites().size(), 3u);
    EXPECT_EQ(engine.MovableSprites(), std::vector{&walker}) << "a moving object stays out of the graph";

    // Moving dependencies are filled in by hand here. The active list gives the static ones first,
    // then these.
    front.movingDependencies = {&walker};
    EXPECT_EQ(front.ActiveDependencies(), (std::vector<BaseSortObjectController*>{&back, &walker}));
    // The order ends up as the node's local z, with x and y left as they were.
    front.SetRendererSortingOrder(7);
    EXPECT_EQ(front.GetNode().LocalPosition(), Vec3(0, 10, 7));

    back.Unregister();
    EXPECT_TRUE(front.StaticDependencies().empty());
    // Going the other way round too leaves nothing pointing at what went.
    front.GetNode().Destroy();
    // The destroyed node is gone from the controller's list once a frame has run.
    driver.Step();
    EXPECT_EQ(engine.StaticSprites(), std::vector{&far});
    std::vector<BaseSortObjectController*> visible;
    IsometricSortingController::FilterListByVisibility(engine.StaticSprites(), visible);
    EXPECT_EQ(visible, engine.StaticSprites());
}

} // namespace
} // namespace editor
