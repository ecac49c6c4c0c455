// The world by pointer: a player pans and zooms the resort, and finds it as it was after a level.
#include "core/camera_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "journeys/level/level_player.h"
#include "world/camera/gesture_camera_zoom.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Where on the screen a drag or a pinch leaves the HUD alone.
constexpr Vec2 OpenWater{640, 400};

WorldCameraController& Camera()
{
    return Views().GetSceneController<WorldController>()->WorldCameraController();
}

float Zoom()
{
    return Camera().CameraZoom().Zoom();
}

Vec2 CameraPosition()
{
    return Vec2(Hub().CameraManager().MainCamera().GetNode().Position());
}

/// How far each edge of the view lies inside its limit: left, right, top, bottom.
glm::vec4 Margins()
{
    const MoveLimits limits = Camera().GetCameraLimits();
    return {Camera().LeftCorner().x - limits.Left, limits.Right - Camera().RightCorner().x,
            limits.Top - Camera().RightCorner().y, Camera().LeftCorner().y - limits.Bottom};
}

/// Each building as the player sees it: which it is, where it stands and the look it shows.
struct ShownBuilding {
    const Building* building;
    Vec3 position;
    const UpgradeVisualModel* look;
    bool operator==(const ShownBuilding&) const = default;
};

std::vector<ShownBuilding> ShownBuildings()
{
    std::vector<ShownBuilding> shown;
    for (const Building* building : Views().GetSceneController<WorldController>()->KeyObjectController().Buildings()) {
        const UpgradeObject* upgrade = building->CurrentUpgradeObject();
        const UpgradeVisualComponent* look = upgrade ? upgrade->CurrentUpgradeVisual() : nullptr;
        shown.push_back({building, building->Position(), look ? look->UpgradeVisualModel().get() : nullptr});
    }
    return shown;
}

/// The music that can be heard, by clip, once each time it plays.
std::vector<std::string> AudibleMusic()
{
    const engine::AudioSystem& audio = engine::AudioSystem::Current();
    const engine::AudioMixerGroup* music = SoundManager::GetAudioMixer(AudioMixerType::Music);
    std::vector<std::string> clips;
    for (const auto& playback : audio.Playing())
        if (playback->IsPlaying() && playback->settings.group == music && audio.GainOf(*playback) > 0)
            clips.push_back(playback->Clip().Name());
    std::ranges::sort(clips);
    return clips;
}

class WorldByPointer : public testing::Test, public support::GameDriver {
protected:
    WorldByPointer() { StartToHome(); }
};

TEST_F(WorldByPointer, DragsReachEachLimitOfTheIslandAndStopThere)
{
    struct Edge {
        Vec2 drag;
        int margin;
    };
    // Dragging the world right shows its left edge, and so on.
    for (const Edge& edge : {Edge{{400, 0}, 0}, Edge{{-400, 0}, 1}, Edge{{0, -250}, 2}, Edge{{0, 250}, 3}}) {
        SCOPED_TRACE(testing::Message() << edge.drag.x << ", " << edge.drag.y);
        for (int drag = 0; drag < 20; ++drag) {
            Drag(OpenWater - edge.drag / 2.f, OpenWater + edge.drag / 2.f);
            const glm::vec4 margins = Margins();
            for (int side = 0; side < 4; ++side)
                ASSERT_GE(margins[side], -0.5f) << "the view left the island on side " << side;
        }
        EXPECT_NEAR(Margins()[edge.margin], 0, 0.5f);
    }
}

TEST_F(WorldByPointer, WheelAndPinchGoPastBothEndsAndSpringBack)
{
    const GestureCameraZoom& zoom = Camera().CameraZoom();
    float closest = Zoom();
    for (int notch = 0; notch < 12; ++notch) {
        Wheel(1);
        closest = std::min(closest, Zoom());
    }
    EXPECT_LT(closest, zoom.ZoomMin());
    Advance(1.5);
    EXPECT_GE(Zoom(), zoom.ZoomMin());

    float widest = Zoom();
    for (int pinch = 0; pinch < 8; ++pinch) {
        Pinch(OpenWater, 420, 120);
        widest = std::max(widest, Zoom());
    }
    EXPECT_GT(widest, zoom.ZoomMax());
    Advance(1.5);
    EXPECT_LE(Zoom(), zoom.ZoomMax());
    Screenshot("world_zoom_widest");

    closest = Zoom();
    for (int pinch = 0; pinch < 8; ++pinch) {
        Pinch(OpenWater, 120, 420);
        closest = std::min(closest, Zoom());
    }
    EXPECT_LT(closest, zoom.ZoomMin());
    Advance(1.5);
    EXPECT_GE(Zoom(), zoom.ZoomMin());
    Screenshot("world_zoom_closest");
}

TEST_F(WorldByPointer, ATapOnPlayMovesNoCamera)
{
    const Vec2 before = CameraPosition();
    const float zoom = Zoom();
    DragBy("PlayButton/Play", {-300, 0});
    EXPECT_EQ(CameraPosition(), before) << "the HUD takes the pointer first";
    EXPECT_EQ(Zoom(), zoom);
}

TEST(WorldRoundTrip, ALevelLeavesTheObjectsTheCameraAndTheMusicAsThePlayerLeftThem)
{
    LevelPlayer player;
    player.Drag(OpenWater, OpenWater + Vec2(260, -140));
    player.Wheel(2);
    player.Advance(1);
    const Vec2 position = CameraPosition();
    const float zoom = Zoom();
    const std::vector<ShownBuilding> buildings = ShownBuildings();
    const std::vector<std::string> music = AudibleMusic();
    ASSERT_FALSE(buildings.empty());
    ASSERT_EQ(music.size(), 1u) << "the world plays one tune";

    player.EnterLevel();
    player.WinAndReturnToWorld();

    EXPECT_EQ(CameraPosition(), position);
    EXPECT_FLOAT_EQ(Zoom(), zoom);
    EXPECT_EQ(ShownBuildings(), buildings) << "the world is shown again, not built anew";
    // The level's tune fades out as the world's fades back in.
    player.Advance(1.5);
    EXPECT_EQ(AudibleMusic(), music);
}

} // namespace
} // namespace game
