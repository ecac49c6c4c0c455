/*
 * Places box colliders on a stage and asks Physics2D which of them lie under a point. Box makes a
 * node with a collider on a named layer, and Names turns the hits into node names in the order
 * they were given. Colliders are never handed to the physics by the tests; enabling, moving or
 * destroying them must be enough for the next query to answer rightly.
 */
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"
#include "support/core/error_watch.h"

#include <gmock/gmock.h>

#include <array>

namespace engine {
namespace {

using ::testing::ElementsAre;

struct PointQuery : ::testing::Test {
    BoxCollider2D& Box(std::string name, Vec3 position, Vec2 size, std::string_view layer = "Buildings")
    {
        Node& node = stage.Root().AddChild(std::move(name));
        node.SetLocalPosition(position);
        auto& collider = node.Add<BoxCollider2D>();
        collider.SetSize(size);
        // The layer must be one of those the physics was made with, or "Default"; an unknown name
        // throws.
        collider.SetLayer(physics.Layer(layer));
        return collider;
    }

    /// The names of the nodes hit, nearest first.
    std::vector<std::string> Names(Vec2 point, LayerMask mask = LayerMask::All())
    {
        std::array<Hit2D, 20> hits;
        const int count = physics.OverlapPoint(point, mask, hits);
        std::vector<std::string> names;
        // Only the first `count` entries were filled in, so the rest of the array is not read.
        for (int i = 0; i < count; ++i)
            names.push_back(hits[i].collider->GetNode().Name());
        return names;
    }

    // Members are destroyed in reverse order, so the stage and its colliders go while the physics
    // and the scheduler still exist.
    support::ErrorWatch errors;
    Scheduler scheduler;
    Physics2D physics{{"Tiles", "Buildings", "Characters"}};
    Stage stage;
};

TEST_F(PointQuery, FindsEveryBoxUnderThePointNearestFirstWithItsLayer)
{
    // A smaller z is nearer. "elsewhere" has the smallest of all, but the point is outside it. At
    // x = -45 "near" drops out too, since it spans only -10 to 30.
    Box("far", {0, 0, 50}, {100, 100});
    Box("near", {10, 0, -5}, {40, 40}, "Characters");
    Box("middle", {0, 0, 0}, {100, 100}, "Tiles");
    Box("elsewhere", {500, 0, -100}, {10, 10});

    EXPECT_THAT(Names({5, 5}), ElementsAre("near", "middle", "far"));
    EXPECT_THAT(Names({-45, 0}), ElementsAre("middle", "far"));
    EXPECT_THAT(Names({200, 200}), ElementsAre());

    std::array<Hit2D, 4> hits;
    // The mask leaves out "middle", which is on Tiles, so two hits remain.
    ASSERT_EQ(physics.OverlapPoint({5, 5}, physics.Mask({"Buildings", "Characters"}), hits), 2);
    EXPECT_EQ(hits[0].layer, physics.Layer("Characters"));
    EXPECT_EQ(hits[1].layer, physics.Layer("Buildings"));
    EXPECT_EQ(hits[1].depth, 50);
}

TEST_F(PointQuery, AFullAnswerKeepsTheNearestHits)
{
    // The depths run from 10 down to 5, so the nearest boxes are made last. An answer that stopped
    // at the first three found would hold boxes 0 to 2 instead of 5, 4 and 3.
    for (int i = 0; i < 6; ++i)
        Box("box " + std::to_string(i), {0, 0, float(10 - i)}, {10, 10});
    std::array<Hit2D, 3> hits;
    ASSERT_EQ(physics.OverlapPoint({0, 0}, LayerMask::All(), hits), 3);
    EXPECT_EQ(hits[0].collider->GetNode().Name(), "box 5");
    EXPECT_EQ(hits[2].collider->GetNode().Name(), "box 3");
}

TEST_F(PointQuery, AmongBoxesAtOneDepthTheOneEnabledLastComesFirst)
{
    Box("first", {0, 0, 0}, {10, 10});
    BoxCollider2D& second = Box("second", {0, 0, 0}, {10, 10});
    Box("third", {0, 0, 0}, {10, 10});
    EXPECT_THAT(Names({0, 0}), ElementsAre("third", "second", "first"));
    // Enabling again counts as the latest, so "second" moves ahead of "third" although the order
    // of the nodes is unchanged.
    second.SetEnabled(false);
    second.SetEnabled(true);
    EXPECT_THAT(Names({0, 0}), ElementsAre("second", "third", "first"));
}

TEST_F(PointQuery, OnlyLiveCollidersAnswerAndOnesAddedAtRunTimeAnswerAtOnce)
{
    BoxCollider2D& box = Box("box", {0, 0, 0}, {10, 10});
    box.SetEnabled(false);
    EXPECT_THAT(Names({0, 0}), ElementsAre());
    box.SetEnabled(true);
    box.GetNode().SetActive(false);
    EXPECT_THAT(Names({0, 0}), ElementsAre());
    box.GetNode().SetActive(true);
    EXPECT_THAT(Names({0, 0}), ElementsAre("box"));

    box.DestroyNode();
    // The destroyed node is checked for after the frame's end, when neither the query nor the
    // count may still know the collider.
    stage.EndFrame();
    EXPECT_THAT(Names({0, 0}), ElementsAre());
    EXPECT_EQ(physics.ColliderCount(), 0);
}

TEST_F(PointQuery, TheBoxFollowsItsNodeTurnedScaledAndMirrored)
{
    Node& parent = stage.Root().AddChild("parent");
    parent.SetLocalPosition({100, 0, 0});
    BoxCollider2D& box = Box("box", {0, 0, 0}, {20, 4});
    box.GetNode().SetParent(parent);
    // The parent at 100 and the offset of 10 put the box over x 100 to 120 and y -2 to 2. Turned
    // by 90 degrees, the offset points up and the box covers y 0 to 20. Scaled by -2, it reaches
    // left from 100 to 60.
    box.SetOffset({10, 0});

    EXPECT_THAT(Names({115, 0}), ElementsAre("box"));
    box.GetNode().SetLocalAngle(90);
    EXPECT_THAT(Names({115, 0}), ElementsAre());
    EXPECT_THAT(Names({100, 15}), ElementsAre("box"));
    box.GetNode().SetLocalAngle(0);
    // A z scale of 0 does not matter to a flat box, while an x scale of 0 leaves no area to hit.
    box.GetNode().SetLocalScale({-2, 1, 0});
    EXPECT_THAT(Names({70, 0}), ElementsAre("box"));
    EXPECT_THAT(Names({115, 0}), ElementsAre());
    box.GetNode().SetLocalScale({0, 1, 1});
    EXPECT_THAT(Names({100, 0}), ElementsAre());
}

TEST_F(PointQuery, ABoxFittedToASpriteCoversWhatItDraws)
{
    Sprite sprite;
    sprite.rect = {{0, 0}, {80, 40}};
    sprite.pixelsPerUnit = 2;
    sprite.pivot = {0.5f, 0};
    BoxCollider2D& box = Box("box", {0, 0, 0}, {1, 1});
    // 80 by 40 pixels at 2 per unit make 40 by 20. The pivot is in the middle of the bottom edge,
    // so the box's centre lies 10 above the node.
    box.FitTo(sprite);
    EXPECT_EQ(box.Size(), Vec2(40, 20));
    EXPECT_EQ(box.Offset(), Vec2(0, 10));
    EXPECT_THAT(Names({-19, 19}), ElementsAre("box"));
    EXPECT_THAT(Names({0, -1}), ElementsAre());
}

TEST_F(PointQuery, LayersAreNamedOnceAndUnknownNamesAreRefused)
{
    // "Default" takes number 0 ahead of the given names, so "Characters", third in the list, is 3.
    EXPECT_EQ(physics.Layer("Default"), 0);
    EXPECT_EQ(physics.Layer("Characters"), 3);
    EXPECT_THROW(physics.Layer("Water"), std::invalid_argument);
    EXPECT_THROW(Physics2D({"Tiles", "Tiles"}), std::invalid_argument);
    EXPECT_FALSE(physics.Mask({"Tiles"}).Has(physics.Layer("Buildings")));
}

} // namespace
} // namespace engine
