/*
 * Checks that building parts hold their sprites only while they are near the camera's view. The
 * fixture gives one sprite to the resources and the other to a pack, then places the camera far
 * from the kiosk. Tests move the camera and raise its signal, which makes the optimization
 * controller look at its registered parts again.
 */
#include "construction_fixture.h"
#include "engine/render/camera.h"

namespace game {
namespace {

using ::testing::ElementsAre;

/// A kiosk whose sign comes from a downloaded pack and whose hut from a group that the game holds all along.
constexpr std::string_view Kiosk = R"({"ID": "kiosk", "Position": [640, 320], "KeyObjectUpgradeModels": [
    {"ID": "kiosk_0", "Index": 0, "UpgradeVisualModels": [{"ID": "plain", "UpgradeComponentModels": [
        {"ID": "hut", "ObjectType": "SORT", "SpriteName": "ko_kiosk_hut", "Scale": [1, 1]},
        {"ID": "sign", "ObjectType": "SORT", "SpriteName": "ko_kiosk_sign", "Scale": [1, 1]}]}]}]})";

/// The camera stands far to the right of the kiosk, out of the box near its view.
struct Visibility : ConstructionFixture {
    Visibility()
    {
        ListSprites({"ko_kiosk_hut", "ko_kiosk_sign"});
        resources->names = {"ko_kiosk_hut"};
        packs->names = {"ko_kiosk_sign"};
        camera.SetSize(100);
        camera.SetAspect(2);
        camera.GetNode().SetPosition({5000, 320, OptimizationController::CameraDepth});
        // The controller follows the camera before the kiosk is built, so its box is known when
        // the parts register.
        optimization.Follow(camera, moving);
        kiosk = &Build(KeyObject(Kiosk));
        // Delivers the sign's sprite, which the new part has asked for.
        packs->Arrive();
    }

    const UpgradePartComponent& Part(int index) const
    {
        return *kiosk->CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents().at(index);
    }

    void MoveCameraBy(float x)
    {
        camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(x, 0, 0));
        // Setting the position alone tells the controller nothing; it listens to this signal.
        moving.Raise();
    }

    engine::Camera& camera = driver.Root().AddChild("World Camera").Add<engine::Camera>();
    Signal<> moving;
    Building* kiosk = nullptr;
};

TEST_F(Visibility, TheBoxNearTheViewIsThreeAndAQuarterTimesItWithASizeOfAtLeast150)
{
    // The size of 100 is raised to 150. The height is 7.5 times that, 1125, and the aspect of 2
    // makes the width 2250.
    const Rect box = optimization.CameraBounds();
    EXPECT_EQ(box.Size(), Vec2(2250, 1125));
    EXPECT_EQ(box.Center(), Vec2(5000, 320));
}

TEST_F(Visibility, APartFarFromTheViewGivesItsSpriteBackOnceTheCameraHasGoneFarEnough)
{
    ASSERT_TRUE(Part(0).IsLoaded() && Part(1).IsLoaded()) << "a part takes its sprite as it registers";
    MoveCameraBy(30);
    EXPECT_TRUE(Part(1).IsLoaded()) << "30 units are too few for a pass";
    // The two moves add up to 60 units since the last pass, which is enough.
    MoveCameraBy(30);
    EXPECT_FALSE(Part(0).IsLoaded());
    EXPECT_FALSE(Part(1).IsLoaded());
    EXPECT_THAT(packs->released, ElementsAre("ko_kiosk_sign")) << "the pack's sprite goes, the group's stays";
    EXPECT_TRUE(Cache().GetSprite("ko_kiosk_hut"));

    // The camera goes from 5060 to 1060, so the box reaches from -65 to 2185 and holds the kiosk
    // at 640.
    MoveCameraBy(-4000);
    // The sign was released and has to arrive from its pack again.
    packs->Arrive();
    EXPECT_TRUE(Part(0).IsLoaded());
    EXPECT_TRUE(Part(1).IsLoaded());
}

TEST_F(Visibility, APartThatGoesLeavesTheRegistry)
{
    ASSERT_EQ(optimization.Count(), 2);
    kiosk->DestroyNode();
    driver.Step();
    EXPECT_EQ(optimization.Count(), 0);
}

} // namespace
} // namespace game
