// At night the player zooms in on the hotel: its roof fades to show the rooms with their lamps lit, and comes back as
// the player zooms out again.
#include "core/dispatch/event_aggregator.h"
#include "engine/render/components/sprite_renderer.h"
#include "gui/view_manager.h"
#include "support/game/game_driver.h"
#include "world/atmosphere/global_effect_system.h"
#include "world/atmosphere/light_controller.h"
#include "world/camera/world_camera_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/light_component.h"
#include "world/constructions/roof_upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"

#include "world/scene/roof_sight.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::RoofSeen;

/// Where on the screen a pinch leaves the HUD alone.
constexpr Vec2 OpenWater{640, 400};

WorldController& World()
{
    return *Views().GetSceneController<WorldController>();
}

bool RoomsLit()
{
    for (const auto& light : World().LightController().UnderRoofLight())
        if (light && light->GetModel().Name == "light_hotel_s2_rooms")
            return light->GetNode().IsActiveInHierarchy() && light->Opacity() > light->GetModel().Fade / 2;
    return false;
}

TEST(RoofsByPointer, ZoomedInOnTheHotelAtNightItsRoofOpensOnLitRoomsAndClosesAsThePlayerZoomsOut)
{
    support::GameDriver game;
    game.StartToHome();
    int calls = 0;
    World().MapController().UpgradeAction("KO_hotel", "KO_hotel_2", "KO_hotel_2_Visual_0", [&] { ++calls; });
    game.WaitUntil([&] { return calls > 0; }, 6);
    EventAggregator::Invoke(GlobalEffectChangeEvent{GlobalEffectType::Night});
    game.Advance(8);
    Building& hotel = *World().MapController().GetConstructionById("KO_hotel");
    ASSERT_TRUE(dynamic_cast<RoofUpgradeObject*>(hotel.CurrentUpgradeObject()));
    // The scene that showed the upgrade left the camera close; the player looks from afar first.
    World().WorldCameraController().ZoomCamera(100);
    World().WorldCameraController().CenterCamera(Vec2(hotel.Position()) + Vec2(0, 120));
    game.Advance(1);
    game.Screenshot("roof_night_from_afar");
    EXPECT_EQ(RoofSeen(hotel), 1);
    EXPECT_FALSE(RoomsLit());

    for (int notch = 0; notch < 12; ++notch)
        game.Wheel(1);
    game.Advance(1.5);
    EXPECT_LT(RoofSeen(hotel), 0.05f) << "zoomed in, the roof is open";
    EXPECT_TRUE(RoomsLit());
    game.Screenshot("roof_night_open");

    for (int pinch = 0; pinch < 8; ++pinch)
        game.Pinch(OpenWater, 420, 120);
    game.Advance(1.5);
    EXPECT_EQ(RoofSeen(hotel), 1) << "zoomed out, it is back";
    EXPECT_FALSE(RoomsLit());
    game.Screenshot("roof_night_closed");
}

} // namespace
} // namespace game
