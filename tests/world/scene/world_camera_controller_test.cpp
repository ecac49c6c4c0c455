/*
 * Checks the camera of the running world scene: where it opens from a saved position and zoom, how
 * its limits hold it, and how it zooms and moves at once or over time. Each test starts a driver
 * and brings the game home before it reaches for the camera, because the helpers look it up in the
 * shown world scene. Frames are stepped by hand, since it is the frame that applies the limits,
 * not the move itself.
 */
#include "core/camera_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "model/config/expansions_model.h"
#include "model/state/user_data.h"
#include "support/game/game_driver.h"
#include "world/camera/gesture_camera_zoom.h"
#include "world/scene/map_config.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

#include <optional>

namespace game {
namespace {

WorldCameraController& Camera()
{
    return Views().GetSceneController<WorldController>()->WorldCameraController();
}

Vec2 CameraPosition()
{
    return Vec2(Hub().CameraManager().MainCamera().GetNode().Position());
}

TEST(WorldCamera, OpensWhereThePlayerLeftItWithASavedZoomBroughtIntoTheRange)
{
    struct Case {
        game::CameraPosition saved;
        std::optional<Vec2> position; ///< None for the world's configured start.
        float zoom;
    };
    for (const Case& start : {
             Case{{}, std::nullopt, 350},                  // never moved: the configured start, halfway in
             Case{{1000, 500, 420}, Vec2(1000, 500), 420}, // where it was left
             Case{{1000, 500, 30}, Vec2(1000, 500), 200},  // a zoom saved as a percentage by an older game
             Case{{1000, 500, 900}, Vec2(1000, 500), 500}, // past the widest view
             Case{{1000, 500, 0}, Vec2(1000, 500), 200},   // no zoom: the component's own, brought into range
         }) {
        SCOPED_TRACE(testing::Message() << start.saved.X << ", " << start.saved.Y << " at " << start.saved.Zoom);
        // The saved state goes in through prepare, before StartToHome opens the world that reads
        // it.
        support::GameDriver game({.prepare = [&] { User().userWorld.CameraPosition = start.saved; }});
        game.StartToHome();
        const auto& world = *Views().GetSceneController<WorldController>();
        EXPECT_EQ(CameraPosition(), start.position.value_or(Vec2(world.MapConfig().DefaultCameraPosition())));
        EXPECT_FLOAT_EQ(Camera().CameraZoom().Zoom(), start.zoom);
        EXPECT_FLOAT_EQ(Hub().CameraManager().MainCamera().Size(), start.zoom);
    }
}

TEST(WorldCamera, EachPassPullsTheViewBackInsideItsLimits)
{
    support::GameDriver game;
    game.StartToHome();
    WorldCameraController& camera = Camera();
    // A copy taken before any change, so the shipped limits stay at hand for the four passes
    // below.
    const MoveLimits limits = camera.GetCameraLimits();

    // Each point overshoots on one axis only, so each pass tests a single edge.
    for (const Vec2 far : {Vec2(-9000, 900), Vec2(9000, 900), Vec2(1900, 9000), Vec2(1900, -9000)}) {
        SCOPED_TRACE(testing::Message() << far.x << ", " << far.y);
        camera.CenterCamera(far);
        // CenterCamera may put the view outside; the step runs the clamp that pulls it back.
        game.Step();
        const Vec2 low = camera.LeftCorner();
        const Vec2 high = camera.RightCorner();
        EXPECT_GE(low.x, limits.Left - 0.5f);
        EXPECT_LE(high.x, limits.Right + 0.5f);
        EXPECT_GE(low.y, limits.Bottom - 0.5f);
        EXPECT_LE(high.y, limits.Top + 0.5f);
        // The edge that it was pulled back over touches its limit.
        const float touching = far.x < 0      ? low.x - limits.Left
                               : far.x > 4000 ? limits.Right - high.x
                               : far.y > 0    ? limits.Top - high.y
                                              : low.y - limits.Bottom;
        // An x of 1900 is neither negative nor above 4000, so for the last two points the sign of
        // y picks the top or the bottom edge.
        EXPECT_NEAR(touching, 0, 0.5f);
    }

    camera.ChangeCameraLimits(MoveLimits{.Left = 0, .Right = 100, .Top = 100, .Bottom = 0});
    game.Step();
    EXPECT_NEAR(camera.RightCorner().x, 100, 0.5f) << "a view wider than its limits keeps its right edge on them";
    EXPECT_NEAR(camera.LeftCorner().y, 0, 0.5f) << "and its bottom edge";

    // A pack whose top is 0 has no limits: the configured ones hold.
    game.Errors().Expect("No expansion limits");
    ExpansionMapModel pack;
    pack.Top = 1234;
    pack.Right = 2345;
    camera.ChangeCameraLimits(&pack);
    // The pack's own Top of 1234 is now in force, which lets the next change show that a flat pack
    // puts the configured limits back.
    EXPECT_EQ(camera.GetCameraLimits().Top, 1234);
    ExpansionMapModel flat;
    flat.Right = 2345;
    camera.ChangeCameraLimits(&flat);
    EXPECT_EQ(camera.GetCameraLimits().Top, camera.WorldCameraMoveBorders().Top);
    EXPECT_EQ(camera.GetCameraLimits().Left, camera.WorldCameraMoveBorders().Left);
}

TEST(WorldCamera, ZoomsAndMovesByPercentageAtOnceOrOverTime)
{
    support::GameDriver game;
    game.StartToHome();
    WorldCameraController& camera = Camera();
    // The range runs from 200 to 500, so 50 percent is 200 + 0.5 * 300 = 350, the size at which an
    // unsaved game opens.
    EXPECT_FLOAT_EQ(camera.CalcZoom(0), 200);
    EXPECT_FLOAT_EQ(camera.CalcZoom(100), 500);
    camera.ZoomCamera(50);
    EXPECT_FLOAT_EQ(camera.GetCurrentPercentOfZoom(), 50);

    int moves = 0;
    engine::Connection counting = camera.Moving.Connect([&] { ++moves; });
    game.Step();
    // Disconnected here so that the timed moves below are not counted.
    counting.Disconnect();
    EXPECT_EQ(moves, 2) << "the scene clamps twice after every frame";

    // A second zoom replaces the first, and goes on from wherever it had got to.
    camera.ZoomCamera(100, 1);
    game.Advance(0.5);
    // The zoom set out from 350 towards 500, so half a second into its one second it must be past
    // 350.
    const float halfway = camera.CameraZoom().Zoom();
    EXPECT_GT(halfway, 350);
    camera.ZoomCamera(0, 1);
    game.Advance(0.1);
    EXPECT_LT(camera.CameraZoom().Zoom(), halfway);
    // With the 0.1 seconds already run, this passes the end of the one second period, so the zoom
    // rests exactly on 200.
    game.Advance(1);
    EXPECT_FLOAT_EQ(camera.CameraZoom().Zoom(), 200);

    // With no period, a centring takes the configured time.
    camera.CenterCamera({1500, 800}, 0);
    game.Advance(0.3);
    EXPECT_NE(CameraPosition(), Vec2(1500, 800));
    // Still on its way after 0.3 seconds and there after 0.6, so the configured time lies between
    // the two.
    game.Advance(0.3);
    EXPECT_NEAR(glm::distance(CameraPosition(), Vec2(1500, 800)), 0, 0.01f);
}

} // namespace
} // namespace game
