// A building of the shipped world rises to its next stage: its parts arrive one by one, it stands in its final form,
// and the player's state keeps the stage.
#include "core/game_controller.h"
#include "engine/render/components/sprite_renderer.h"
#include "journeys/level/level_player.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "support/core/temporary_folder.h"
#include "support/game/game_driver.h"
#include "world/constructions/building.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_camera_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// How many parts of the building's shown look can be seen.
int SeenParts(const Building& building)
{
    int seen = 0;
    for (const UpgradePartComponent* part :
         building.CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents())
        if (const SpriteRenderer* renderer = part->CurrentSpriteRenderer(); renderer && renderer->GetColor().a > 0.5f)
            ++seen;
    return seen;
}

TEST(BuildingUpgrade, TheCafeRisesPartByPartAndTheSavedStateKeepsItsStage)
{
    const support::TemporaryFolder folder;
    support::GameDriver game({.driver = {.dataFolder = folder.Path()}});
    game.StartToHome();
    WorldController& world = *Views().GetSceneController<WorldController>();
    Building& cafe = *world.MapController().GetConstructionById("KO_cafe");
    world.WorldCameraController().CenterCamera(Vec2(cafe.GetNode().Position()) + Vec2(0, 60));
    game.Advance(0.5);

    int calls = 0;
    world.MapController().UpgradeAction("KO_cafe", "KO_cafe_1", "KO_cafe_1_Visual_0", [&] { ++calls; });
    // The camera comes over first, and the old look goes; then the new stage rises.
    game.WaitUntil([&] { return cafe.CurrentUpgradeObject()->Index() == 1; }, 5);
    game.Step();
    game.Screenshot("upgrade_cafe.0s");
    const int atStart = SeenParts(cafe);
    game.Advance(0.3);
    game.Screenshot("upgrade_cafe.0.3s");
    const int early = SeenParts(cafe);
    game.Advance(0.5);
    game.Screenshot("upgrade_cafe.0.8s");
    const int later = SeenParts(cafe);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(atStart, early);
    EXPECT_LT(early, later);
    EXPECT_LT(later, 7) << "the terrace comes last";

    game.WaitUntil([&] { return calls > 0; }, 5);
    // The scene that showed it may end before the last part has settled.
    game.WaitUntil([&] { return SeenParts(cafe) == 7; }, 2);
    game.Advance(0.5);
    game.Screenshot("upgrade_cafe.end");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cafe.CurrentUpgradeObject()->Index(), 1);
    EXPECT_EQ(SeenParts(cafe), 7);

    Game().UserController().SaveUserData();
    const auto saved = game.SavedState();
    const UserWorldItemData* item = saved->userWorld.GetItem("KO_cafe");
    ASSERT_TRUE(item && item->UpgradeData);
    EXPECT_EQ(item->UpgradeData->UpgradeId, 1);
    EXPECT_EQ(item->UpgradeData->CurrentVisual, 0);
}

TEST(BuildingUpgrade, ALevelStartedWhileTheCafeRisesFindsItFinishedOnReturn)
{
    LevelPlayer player;
    int calls = 0;
    auto& map = Views().GetSceneController<WorldController>()->MapController();
    map.UpgradeAction("KO_cafe", "KO_cafe_1", "KO_cafe_1_Visual_1", [&] { ++calls; });
    player.Advance(0.3);
    player.EnterLevel();
    EXPECT_EQ(calls, 1) << "hiding the world ends the upgrade";

    player.WinAndReturnToWorld();
    player.Advance(1);

    const Building& cafe =
        *Views().GetSceneController<WorldController>()->MapController().GetConstructionById("KO_cafe");
    EXPECT_EQ(cafe.CurrentUpgradeObject()->Index(), 1);
    EXPECT_EQ(cafe.CurrentUpgradeObject()->CurrentVisual(), 1);
    EXPECT_EQ(SeenParts(cafe), 7);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace game
