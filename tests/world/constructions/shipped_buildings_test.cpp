#include "core/camera_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "model/world/key_object_model.h"
#include "support/game/game_driver.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/objects/world_object.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"
#include "world/zones/lock_zone_component.h"
#include "world/zones/lock_zone_controller.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

/// Close enough to see a building whole, with some of the island around it.
constexpr float BuildingCameraSize = 260;
/// The camera looks a little above the anchor tile, since buildings rise from it.
constexpr Vec2 BuildingFocus{0, 120};

/// Puts the building at that stage and look in final form, as the upgrade of a stage would leave it.
void ShowStage(support::GameDriver& game, KeyObjectController& keyObjects, Building& building, int stage, int look)
{
    UpgradeObject* old = building.CurrentUpgradeObject();
    const auto& stageModel = building.KeyObjectModel().KeyObjectUpgradeModels.at(stage);
    // A tile building keeps its one upgrade object, and lays the tiles of the look that it shows.
    if (building.KeyObjectModel().KeyObjectType == KeyObjectType::Tile && old) {
        keyObjects.KeyObjectUpgradeController().ApplyTileKeyObjectUpgrade(stageModel, look, *old, false);
        building.SetUpgradeObject(*old);
        return;
    }
    const Ref<UpgradeObject> fresh = game.Await(
        keyObjects.KeyObjectUpgradeController().StaticKeyObjectUpgrade(stageModel, look, building.GetNode()));
    if (old) {
        keyObjects.UnloadAssets(*old, *fresh);
        old->Destroy();
    }
    building.SetUpgradeObject(*fresh);
}

TEST(ShippedBuildings, EveryStageAndLookOfEveryBuildingStandsWithAllItsParts)
{
    support::GameDriver game;
    game.StartToHome();
    auto& world = *Views().GetSceneController<WorldController>();
    KeyObjectController& keyObjects = world.KeyObjectController();
    Camera& camera = Hub().CameraManager().MainCamera();
    ASSERT_FALSE(keyObjects.Buildings().empty());
    // Each building is seen as a player who has opened its part of the island sees it, clear of the clouds.
    std::vector<std::string> zones;
    for (const Ref<LockZoneComponent>& zone : world.LockZoneController().Zones())
        zones.push_back(zone->Id());
    for (const std::string& zone : zones)
        world.LockZoneController().UnlockZoneById(zone, false);
    game.Step();

    for (Building* building : keyObjects.Buildings()) {
        const auto& stages = building->KeyObjectModel().KeyObjectUpgradeModels;
        for (int stage = 0; stage < std::ssize(stages); ++stage) {
            // The window that chooses a look shows their icons side by side, so no two of a stage may be alike.
            std::set<std::string> icons;
            for (const auto& look : stages[stage]->UpgradeVisualModels)
                EXPECT_TRUE(icons.insert(look->SpriteIcon).second)
                    << building->Name() << " stage " << stage << " shows " << look->SpriteIcon << " for two looks";
            for (int look = 0; look < std::ssize(stages[stage]->UpgradeVisualModels); ++look) {
                SCOPED_TRACE(fmt::format("{} stage {} look {}", building->Name(), stage, look));
                ShowStage(game, keyObjects, *building, stage, look);
                game.Step();
                const UpgradeVisualComponent& shown = *building->CurrentUpgradeObject()->CurrentUpgradeVisual();
                EXPECT_EQ(shown.UpgradeVisualModel(), stages[stage]->UpgradeVisualModels[look]);
                EXPECT_EQ(shown.UpgradePartComponents().size(),
                          stages[stage]->UpgradeVisualModels[look]->UpgradeComponentModels.size());
                for (const UpgradePartComponent* part : shown.UpgradePartComponents())
                    EXPECT_TRUE(part->IsLoaded()) << part->SpriteName();
                const auto& effects = stages[stage]->UpgradeVisualModels[look]->UpgradeEffectModels;
                EXPECT_EQ(shown.UpgradeEffectComponents().size(), effects.size());
                if (stage + 1 == std::ssize(stages))
                    EXPECT_FALSE(effects.empty()) << "a finished building has something alive about it";

                camera.GetNode().SetPosition(
                    {Vec2(building->Position()) + BuildingFocus, camera.GetNode().Position().z});
                camera.SetSize(BuildingCameraSize);
                // Smoke and steam have risen, and flags flutter.
                game.Advance(effects.empty() ? 0.05 : 1.5);
                game.Screenshot(fmt::format("Building.{}.s{}.v{}", building->Name(), stage, look));
            }
        }
    }
}

// Each stage of each building rises as an upgrade shows it: a picture halfway through, while parts still arrive and
// the gleam crosses, and one at rest in its final form.
TEST(ShippedBuildings, EveryStageOfEveryBuildingRisesAndComesToRest)
{
    support::GameDriver game;
    game.StartToHome();
    auto& world = *Views().GetSceneController<WorldController>();
    for (const std::string& zone : [&] {
             std::vector<std::string> ids;
             for (const Ref<LockZoneComponent>& zone : world.LockZoneController().Zones())
                 ids.push_back(zone->Id());
             return ids;
         }())
        world.LockZoneController().UnlockZoneById(zone, false);
    auto& upgrades = world.MapController().MapUpgradeController();

    // As close as the player may come.
    world.WorldCameraController().ZoomCamera(0);
    for (Building* building : world.KeyObjectController().Buildings()) {
        world.WorldCameraController().CenterCamera(Vec2(building->Position()) + BuildingFocus);
        const auto& stages = building->KeyObjectModel().KeyObjectUpgradeModels;
        for (int stage = 0; stage < std::ssize(stages); ++stage) {
            SCOPED_TRACE(fmt::format("{} stage {}", building->Name(), stage));
            int calls = 0;
            upgrades.VisualUpgrade(*building, stages[stage], 0, true, [&] { ++calls; });
            game.Advance(0.5);
            EXPECT_EQ(calls, 0) << "half a second in, it is still rising";
            game.Screenshot(fmt::format("Arise.{}.s{}.mid", building->Name(), stage));
            game.WaitUntil([&] { return calls > 0; }, 6);
            game.Advance(0.3);
            EXPECT_EQ(calls, 1);
            game.Screenshot(fmt::format("Arise.{}.s{}.rest", building->Name(), stage));
        }
    }
}

} // namespace
} // namespace game
