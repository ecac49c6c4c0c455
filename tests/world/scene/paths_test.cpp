/*
 * Moves a character along paths and checks its timing, its end point and its single arrival call.
 * The static helpers that plan a move, lift points to their depth and measure a path are tested
 * first, without a scene. The fixture then gives a path controller a shared list of path models
 * and a character at the origin; the tests ask for a path by id or build one from points, play it
 * and advance the time. Speeds are in tiles of 64 units per second.
 */
#include "engine/scene/node.h"
#include "support/engine/engine_driver.h"
#include "world/characters/character.h"
#include "world/paths/path_component.h"
#include "world/paths/path_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// A character on an empty stage, and the world's paths: one to the east and back north.
class Paths : public testing::Test, public support::EngineDriver {
protected:
    Paths()
        : document{std::make_shared<PathModel>(
              PathModel{.PathType = PathType::TileMode, .WayPoints = {{640, 0}, {640, 320}}, .ID = "east"})},
          paths(document),
          walker(Root().AddChild("Walker").Add<Character>())
    {
        paths.SetContainer(Root().AddChild("Path"));
        Step();
    }

    Vec3 Where() const { return walker.MoveObject().Position(); }

    /// The world description's list of paths, which the controller reads as it stands.
    Elements<PathModel> document;
    // Declared after document, which its constructor takes; members are initialised in the order
    // of declaration.
    PathController paths;
    Character& walker;
    // A count rather than a flag, so that a second call of the callback would be noticed.
    int arrivals = 0;
};

TEST(PathPlan, TakesTheCharactersSpeedOrMatchesItAndNeverDividesByZero)
{
    using Plan = BasePathComponent::Plan;
    struct Case {
        float distance;
        float duration;
        float movingSpeed;
        float seconds;
        std::optional<float> speed;
    };
    // An empty speed means the character keeps its own. A duration of -1 asks for that speed to
    // set the time, while -3 is treated like no time at all. In the long case 640 units are 10
    // tiles, and 10 tiles in 2 s need a speed of 5.
    for (const Case& move : {
             Case{640, -1, 2, 5, std::nullopt}, // at its own speed: 640 / 64 / 2
             Case{50, 2, 1, 2, std::nullopt},   // short: the speed stays
             Case{640, 2, 1, 2, 5.f},           // long: the speed is matched to the time
             Case{640, 0, 1, 0, std::nullopt},  // no time: there at once
             Case{640, -3, 1, 0, std::nullopt}, // nor less
             Case{640, 2, 0, 2, std::nullopt},  // a still character is given no speed
         }) {
        SCOPED_TRACE(testing::Message() << move.distance << " in " << move.duration << " at " << move.movingSpeed);
        const Plan plan = BasePathComponent::PlanMove(move.distance, move.duration, move.movingSpeed);
        EXPECT_FLOAT_EQ(plan.seconds, move.seconds);
        EXPECT_EQ(plan.speed, move.speed);
    }
}

TEST(PathPoints, LiftEachPointToItsDepthAndMeasureThePath)
{
    EXPECT_EQ(BasePathComponent::GetVector3Points(std::vector<Vec2>{{5, 7}}), (std::vector<Vec3>{{5, 7, 7}}));
    // A depth of 0 counts as not set and is replaced by y, here 7; the depth 3 is kept.
    EXPECT_EQ(BasePathComponent::GetVector3Points(std::vector<Vec3>{{5, 7, 0}, {5, 7, 3}}),
              (std::vector<Vec3>{{5, 7, 7}, {5, 7, 3}}));
    EXPECT_EQ(BasePathComponent::CalculatePathDistance({{1, 2, 3}}), 0);
    // The legs are 5 and 12, the second one purely in depth, so z counts towards the length.
    EXPECT_FLOAT_EQ(BasePathComponent::CalculatePathDistance({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}), 17);
}

TEST_F(Paths, AWalkAlongAWorldPathTakesItsLengthAtTheCharactersSpeedAndEndsOnce)
{
    PathComponent* path = paths.GetPathById("east");
    ASSERT_TRUE(path);
    path->Play(walker, -1, AnimationKey::Walk, [this] { ++arrivals; });
    // Each point lies at the depth of its y, so the way north climbs in depth too.
    const double seconds = (640 + 320 * std::sqrt(2.0)) / 64 / walker.MovingSpeed();
    Advance(seconds - 0.5);
    EXPECT_EQ(arrivals, 0);
    EXPECT_GT(Where().y, 0);
    // Runs half a second past the expected end, so a late arrival fails and a repeated one would
    // be counted.
    Advance(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(glm::distance(Where(), Vec3(640, 320, 320)), 0, 0.01f);
    EXPECT_FALSE(Find("Path/east")) << "a path is played once";
}

TEST_F(Paths, AWalkOfNoTimeOrByAStillCharacterArrivesAtOnce)
{
    paths.GetPathById("east")->Play(walker, 0, AnimationKey::Walk, [this] { ++arrivals; });
    // No time is advanced: with a duration of 0 the callback runs inside Play itself.
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Where(), Vec3(640, 320, 320));

    Errors().Expect("cannot walk a path");
    // Its own speed is asked for but is 0, so dividing by it would give no usable time. The plan
    // reports the error and falls back to 0 seconds.
    const BasePathComponent::Plan plan = BasePathComponent::PlanMove(960, -1, 0);
    EXPECT_EQ(plan.seconds, 0);
}

TEST_F(Paths, ACustomFlightRisesOverTheMiddleAndLandsOnItsPoint)
{
    // The paths come back as their base type, so the cast also proves that the requested kind was
    // built.
    auto* fly = dynamic_cast<FlyPathComponent*>(paths.ApplyCustomPath({{100, 0, 0}}, PathKind::FlyPathComponent));
    ASSERT_TRUE(fly);
    fly->Play(walker, 50, 0, 1, [this] { ++arrivals; });
    // Half-way through the flight, z must already be above 25, although both the start and the end
    // lie at depth 0.
    Advance(0.5);
    EXPECT_GT(Where().z, 25) << "high over the middle of the way";
    Advance(0.6);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(glm::distance(Where(), Vec3(100, 0, 0)), 0, 0.01f);

    // A kind that cannot be built from points gives null, and so does an unknown id, which also
    // reports an error.
    EXPECT_FALSE(paths.ApplyCustomPath({{1, 2, 3}}, PathKind::Other));
    Errors().Expect("нет пути с таким айди nowhere");
    EXPECT_FALSE(paths.GetPathById("nowhere"));
}

TEST_F(Paths, APathAddedToTheWorldDescriptionIsFoundAtOnce)
{
    // Added after the controller was built. It is found only because the controller shares this
    // list and does not rely on a copy made at the start.
    document.push_back(std::make_shared<PathModel>(
        PathModel{.PathType = PathType::TileMode, .WayPoints = {{0, 0}, {0, 320}}, .ID = "north"}));
    PathComponent* path = paths.GetPathById("north");
    ASSERT_TRUE(path);
    path->Play(walker, 0, AnimationKey::Walk, [this] { ++arrivals; });
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Where(), Vec3(0, 320, 320)) << "at the end of the new path";
}

} // namespace
} // namespace game
