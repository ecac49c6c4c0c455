/*
 * Plays drags, wheel turns and pinches on a camera and checks where it ends up and how much it
 * shows. The spring that limits the zoom is first tested alone, as a plain function of its
 * arguments. The fixture then builds a camera with both gesture components and a child light
 * camera, and a small stepper component runs the pan and then the zoom late in each frame. A
 * smaller zoom means a closer view, and the light camera has to keep the same size as the main
 * one.
 */
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "support/engine/engine_driver.h"
#include "world/camera/gesture_camera_move.h"
#include "world/camera/gesture_camera_zoom.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Steps the pan and the zoom after every frame, as the world input does in the map's default state.
class GestureStepper final : public Component {
    void LateUpdate() override
    {
        GetNode().Require<CameraMove>().LocalLateUpdate();
        GetNode().Require<GestureCameraZoom>().LocalLateUpdate();
    }
};

class Gestures : public testing::Test, public support::EngineDriver {
protected:
    Gestures()
        : eye(Build(R"({"name": "Eye", "position": [0, 0, -100], "Camera": {"size": 300}, "CameraMove": {},
                        "GestureCameraZoom": {"lightCamera": "Light", "WheelSensitivity": 0.1, "ZoomClamp": true,
                                              "Zoom": 300, "ZoomMin": 200, "ZoomMax": 500},
                        "children": [{"name": "Light", "Camera": {"enabled": false}}]})")),
          camera(eye.Require<Camera>()),
          light(Require("Eye/Light").Require<Camera>()),
          zoom(eye.Require<GestureCameraZoom>()),
          move(eye.Require<CameraMove>())
    {
        // Added once the pan and the zoom exist on the node, as the stepper requires both in each
        // frame. The step after it gives the tests a camera that has already run one frame.
        eye.Add<GestureStepper>();
        Step();
    }

    Vec2 WorldUnder(Vec2 pixel) const { return camera.ScreenToWorld(pixel); }

    // Keep eye first: members are initialised in the order of declaration, and the others are
    // looked up on the node that eye's initialiser builds.
    Node& eye;
    Camera& camera;
    Camera& light;
    GestureCameraZoom& zoom;
    CameraMove& move;
};

TEST(SpringZoom, ResistsPastTheRangeLandsOnItAfterAJumpAndSpringsBackInside)
{
    // The range 200 to 500 is widened by top and bottom to outer bounds of 100 and 600.
    const GestureCameraZoom::Spring spring{.zoomMin = 200, .zoomMax = 500, .top = 100, .bottom = 100, .backSpeed = 1};
    struct Case {
        float zoom;
        bool touching;
        float ratio;
        float expected;
    };
    // Beyond the far limit the pinch is scaled by the room left: at 500 that is (600 - 500) / 600,
    // so a ratio of 1.2 gives about 516.7 instead of 600. A single step past an outer bound, such
    // as 450 * 2 = 900, lands on the limit itself. Once lifted, the zoom covers a share of the way
    // to a point 1 inside the range; aiming at the limit would only creep towards it.
    for (const Case& step : {
             Case{500, true, 1.2f, 500 * (1 + 0.2f / 6)},    // a sixth of the way to the outer bound is used up
             Case{590, true, 1.2f, 590 * (1 + 0.2f / 60)},   // almost none is left
             Case{200, true, 0.8f, 160},                     // below the closest view, as hard
             Case{400, true, 1.1f, 440},                     // inside the range, as pinched
             Case{450, true, 2, 500},                        // past the outer bound in one step: onto the range
             Case{250, true, 0.2f, 200},                     // and the same below
             Case{560, false, 1, 560 + (499 - 560) * 0.13f}, // lifted: 0.1 s + 3 % of the way to 1 inside
             Case{150, false, 1, 150 + (201 - 150) * 0.13f}, // and from below
             Case{350, false, 1, 350},                       // at rest inside
         }) {
        SCOPED_TRACE(testing::Message() << step.zoom << " x " << step.ratio);
        EXPECT_NEAR(GestureCameraZoom::SpringZoom(step.zoom, step.touching, step.ratio, spring, 0.1f), step.expected,
                    0.01f);
    }
}

TEST_F(Gestures, ADragKeepsTheWorldUnderTheFingerAndALockHoldsTheCamera)
{
    // The world point is taken before the drag, because afterwards the same pixel shows another
    // place.
    const Vec2 grabbed = WorldUnder({400, 300});
    Drag({400, 300}, {650, 420});
    EXPECT_NEAR(glm::distance(WorldUnder({650, 420}), grabbed), 0, 0.5f);

    // The pan and the zoom hold separate states, so both have to be locked.
    move.SetCameraState(CameraMoveState::LOCK);
    zoom.SetCameraState(CameraMoveState::LOCK);
    const Vec3 before = eye.Position();
    // Compared with its own earlier value, so the test assumes nothing about what the ratio is at
    // rest.
    const float ratio = zoom.PinchRatio();
    Drag({400, 300}, {100, 100});
    Wheel(3);
    Pinch({640, 360}, 100, 500);
    EXPECT_EQ(eye.Position(), before);
    EXPECT_EQ(zoom.Zoom(), 300);
    EXPECT_EQ(camera.Size(), 300);
    EXPECT_EQ(zoom.PinchRatio(), ratio);
}

TEST_F(Gestures, WheelAndPinchZoomBothCamerasPastEitherEndAndSpringBack)
{
    Wheel(1);
    // One notch at a sensitivity of 0.1 takes off a tenth: 300 to 270.
    EXPECT_FLOAT_EQ(zoom.Zoom(), 270) << "a notch away brings the world closer";
    EXPECT_EQ(light.Size(), camera.Size());

    // The extreme is kept over all the pinches, since the spring may already have pulled the zoom
    // back by the time the last one ends.
    float closest = zoom.Zoom();
    for (int pinch = 0; pinch < 4; ++pinch) {
        Pinch({640, 360}, 100, 300);
        closest = std::min(closest, zoom.Zoom());
    }
    EXPECT_LT(closest, zoom.ZoomMin());
    Advance(2);
    EXPECT_GE(zoom.Zoom(), zoom.ZoomMin());
    // The spring aims 1 inside the limit, hence the margin.
    EXPECT_LE(zoom.Zoom(), zoom.ZoomMin() + 1);

    float widest = zoom.Zoom();
    for (int pinch = 0; pinch < 6; ++pinch) {
        Pinch({640, 360}, 400, 100);
        widest = std::max(widest, zoom.Zoom());
    }
    EXPECT_GT(widest, zoom.ZoomMax());
    // The outer bound, 600 here, holds however often the pinch is repeated.
    EXPECT_LE(widest, zoom.ZoomMax() + 100);
    Advance(2);
    EXPECT_LE(zoom.Zoom(), zoom.ZoomMax());
    EXPECT_EQ(light.Size(), camera.Size());
    EXPECT_EQ(camera.Size(), zoom.Zoom());
}

} // namespace
} // namespace game
