// The roofs of the shipped world over the rooms beneath them, the lights under them, and the registry of parts that
// keeps the sprites near the view, as upgrades, levels and camera moves change them.
#include "core/camera_manager.h"
#include "core/dispatch/event_aggregator.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "gui/view_manager.h"
#include "journeys/level/level_player.h"
#include "model/world/world_objects.h"
#include "support/game/game_driver.h"
#include "world/atmosphere/global_effect_system.h"
#include "world/atmosphere/light_controller.h"
#include "world/camera/world_camera_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/light_component.h"
#include "world/constructions/optimization_controller.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/disappearance_object_controller.h"
#include "world/scene/map_controller.h"
#include "world/scene/roof_sight.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::RoofSeen;

WorldController& World()
{
    return *Views().GetSceneController<WorldController>();
}

Building& Hotel()
{
    return *World().MapController().GetConstructionById("KO_hotel");
}

// Gives null when the building's current stage is not a roof, or when it has no stage at all,
// because the cast fails. Tests assert on the result before they follow it.
RoofUpgradeObject* RoofOf(const Building& building)
{
    return dynamic_cast<RoofUpgradeObject*>(building.CurrentUpgradeObject());
}

/// The light that draws that glow.
const BaseLightComponent& Light(std::string_view glow)
{
    // Empty entries are skipped and the first light whose model has that name wins. The name must
    // match in full.
    for (const auto& light : World().LightController().LightComponents())
        if (light && light->GetModel().Name == glow)
            return *light;
    throw std::logic_error("no light draws " + std::string(glow));
}

// A light counts as lit when its node is active and it is more than half faded in. With a Fade of
// 0.8 an opacity of 0.5 is lit, while 0.4, exactly half, is not.
bool Lit(const BaseLightComponent& light)
{
    return light.GetNode().IsActiveInHierarchy() && light.Opacity() > light.GetModel().Fade / 2;
}

// Puts a building at a stage and leaves the camera far off with the roof closed. The look is
// always the stage's first: "KO_hotel_1" asks for "KO_hotel_1_Visual_0". The action reports its
// end through the callback, so the wait is on the count it raises and not on a fixed time.
void Upgrade(support::GameDriver& game, std::string_view building, std::string stage)
{
    int calls = 0;
    World().MapController().UpgradeAction(std::string(building), stage, stage + "_Visual_0", [&] { ++calls; });
    game.WaitUntil([&] { return calls > 0; }, 6);
    // The scene that shows an upgrade ends close up, which opens a roof; the tests look from afar first.
    game.Advance(0.2);
    World().WorldCameraController().ZoomCamera(100);
    game.Advance(1);
}

void TurnToNight(support::GameDriver& game)
{
    EventAggregator::Invoke(GlobalEffectChangeEvent{GlobalEffectType::Night});
    game.Advance(8);
}

// Zoom 0 is the near end and 100 the far one. The camera is centred 120 above the building's own
// position, then given time for the roof to fade.
void LookClosely(support::GameDriver& game, const Building& building)
{
    WorldCameraController& camera = World().WorldCameraController();
    camera.CenterCamera(Vec2(building.Position()) + Vec2(0, 120));
    camera.ZoomCamera(0);
    game.Advance(1);
}

void LookFromAfar(support::GameDriver& game)
{
    World().WorldCameraController().ZoomCamera(100);
    game.Advance(1);
}

TEST(WorldRoofs, ARoofThatAnUpgradeBringsLightsTheRoomsBeneathItAndThoseOfTheStageBeforeGoOut)
{
    support::GameDriver game;
    game.StartToHome();
    Upgrade(game, "KO_hotel", "KO_hotel_1");
    TurnToNight(game);
    // The same light is read again after the next upgrade, so it has to outlive its stage and
    // merely go dark.
    const BaseLightComponent& before = Light("light_hotel_s1_windows");
    EXPECT_TRUE(Lit(before));

    Upgrade(game, "KO_hotel", "KO_hotel_2");
    game.Advance(1);
    EXPECT_FALSE(Lit(before)) << "the windows of the stage that went";
    ASSERT_TRUE(RoofOf(Hotel()));
    const BaseLightComponent& rooms = Light("light_hotel_s2_rooms");
    EXPECT_FALSE(Lit(rooms)) << "the roof covers the rooms";

    LookClosely(game, Hotel());
    // Two separate things are checked: the stage's own flag that it is hidden, and the opacity its
    // roof sprites have really reached.
    EXPECT_TRUE(RoofOf(Hotel())->IsHide());
    EXPECT_LT(RoofSeen(Hotel()), 0.05f);
    EXPECT_TRUE(Lit(rooms));
    LookFromAfar(game);
    EXPECT_EQ(RoofSeen(Hotel()), 1);
    EXPECT_FALSE(Lit(rooms));
}

TEST(WorldRoofs, ARoofOpenWhenALevelStartsClosesOnceTheCameraLeavesIt)
{
    LevelPlayer player;
    Upgrade(player, "KO_cafe", "KO_cafe_1");
    LookClosely(player, *World().MapController().GetConstructionById("KO_cafe"));
    // Asserted, because a roof that never opened would pass the last check without proving
    // anything.
    ASSERT_LT(RoofSeen(*World().MapController().GetConstructionById("KO_cafe")), 0.05f);

    player.EnterLevel();
    // The world comes back looking elsewhere, so that no check of the camera's box sees the café first.
    Hub().CameraManager().WorldCameraSettings.position += Vec3(1200, 600, 0);
    player.WinAndReturnToWorld();
    player.Advance(1);
    // The building is looked up again after the level, and no reference taken before it is used.
    // An opacity of exactly 1 means that the roof has closed fully, not that it is still fading.
    EXPECT_EQ(RoofSeen(*World().MapController().GetConstructionById("KO_cafe")), 1);
}

TEST(WorldRoofs, TheRegistryOfPartsHoldsWhatStandsAndNoMoreAfterUpgrades)
{
    support::GameDriver game;
    game.StartToHome();
    // Counts the parts of every look of each current stage, not only of the look shown: looks of 3
    // and 4 parts add 7. The registry is thus expected to hold the parts of looks that are not on
    // show too. A building without a stage adds nothing.
    const auto standing = [] {
        int parts = 0;
        for (const Building* building : World().KeyObjectController().Buildings())
            if (const UpgradeObject* stage = building->CurrentUpgradeObject())
                for (const UpgradeVisualComponent* look : stage->UpgradeVisualComponents())
                    parts += int(look->UpgradePartComponents().size());
        return parts;
    };
    const OptimizationController& registry = World().OptimizationController();
    EXPECT_EQ(registry.Count(), standing());
    for (const char* stage : {"KO_hotel_1", "KO_hotel_2"})
        Upgrade(game, "KO_hotel", stage);
    game.Advance(1);
    EXPECT_EQ(registry.Count(), standing()) << "the parts of the stages that went have left it";
    // Equal counts could hide one part left behind and another one missing, so the parts now shown
    // are also looked for one by one.
    for (const UpgradePartComponent* part :
         Hotel().CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents())
        EXPECT_TRUE(registry.IsRegistered(*part));
}

TEST(WorldRoofs, PartsFarFromTheViewGiveTheirSpritesBackAndTakeThemAgainAsItComes)
{
    support::GameDriver game;
    game.StartToHome();
    WorldCameraController& camera = World().WorldCameraController();
    // The closest zoom keeps the view small, so that the far end of the island leaves the hotel
    // outside it.
    camera.ZoomCamera(0);
    const UpgradePartComponent& part =
        *Hotel().CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents().front();
    const MoveLimits limits = camera.GetCameraLimits();
    // On each axis the camera goes to the limit on the other side of the middle. With Left 0 and
    // Right 1000, a hotel at x 300 is below 500 and sends the camera to Right.
    const Vec2 hotel(Hotel().Position());
    // The far end of the island from the hotel.
    camera.CenterCamera({hotel.x < (limits.Left + limits.Right) / 2 ? limits.Right : limits.Left,
                         hotel.y < (limits.Top + limits.Bottom) / 2 ? limits.Top : limits.Bottom});
    game.Advance(0.5);
    // Without this the part might still be near the view, and its sprite would rightly stay
    // loaded.
    ASSERT_FALSE(World().OptimizationController().CameraBounds().Contains(part.Position()));
    EXPECT_FALSE(part.IsLoaded());
    camera.CenterCamera(hotel);
    game.Advance(0.5);
    EXPECT_TRUE(part.IsLoaded());
}

} // namespace
} // namespace game
