// A building of the shipped world rises to its next stage: its parts arrive one by one, it stands in its final form,
// and the player's state keeps the stage.
#include "core/game_controller.h"
#include "engine/clips/clip_player.h"
#include "engine/json/fields.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material.h"
#include "gui/view_manager.h"
#include "journeys/level/level_player.h"
#include "meta/story/scenario_controller.h"
#include "model/config/system_model.h"
#include "model/saving/user_controller.h"
#include "model/state/user_data.h"
#include "model/story/scenario_steps.h"
#include "support/core/temporary_folder.h"
#include "support/game/game_driver.h"
#include "world/camera/gesture_camera_move.h"
#include "world/camera/world_camera_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/flare_animation.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/pre_watch_controller.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/ground/tile_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"
#include "world/zones/lock_zone_component.h"
#include "world/zones/lock_zone_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// How many parts of the building's shown look can be seen.
int SeenParts(const Building& building)
{
    // A part that fades in counts from the moment its alpha passes one half; one without a current
    // renderer counts as unseen. The building must have a current stage, as the chain below
    // dereferences it unchecked.
    int seen = 0;
    for (const UpgradePartComponent* part :
         building.CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents())
        if (const SpriteRenderer* renderer = part->CurrentSpriteRenderer(); renderer && renderer->GetColor().a > 0.5f)
            ++seen;
    return seen;
}

/// How many parts the building's shown look has, the small things hidden among them included.
int Parts(const Building& building)
{
    // This counts list entries whatever their alpha, so SeenParts can equal it but never exceed
    // it. The cast keeps both sides of those comparisons signed.
    return int(building.CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents().size());
}

/// How many gleams sweep across the building's parts now.
int Gleams(const Building& building)
{
    int gleams = 0;
    // Each enabled renderer adds one. A flare that is present but disabled adds nothing, so a
    // count of zero doesn't mean that the building has no flares.
    for (const FlareAnimation* flare : building.GetNode().GetAllInChildren<FlareAnimation>())
        gleams += flare->Renderer().IsEnabled();
    return gleams;
}

// Counts of visible parts are taken at set times after the stage changes and must grow strictly.
// The end checks then cover the callback, the final look and the saved stage.
TEST(BuildingUpgrade, TheCafeRisesPartByPartAndTheSavedStateKeepsItsStage)
{
    // Locals are destroyed in reverse order, so declaring the folder before the driver lets it
    // outlive the game that writes to it.
    const support::TemporaryFolder folder;
    support::GameDriver game({.driver = {.dataFolder = folder.Path()}});
    game.StartToHome();
    WorldController& world = *Views().GetSceneController<WorldController>();
    // The building is held by reference for the whole test, but its current stage is asked for
    // afresh each time, because the upgrade replaces it.
    Building& cafe = *world.MapController().GetConstructionById("KO_cafe");
    world.WorldCameraController().CenterCamera(Vec2(cafe.GetNode().Position()) + Vec2(0, 60));
    game.Advance(0.5);

    // A counter rather than a flag, so that a callback that comes twice is told apart from one
    // that comes once.
    int calls = 0;
    world.MapController().UpgradeAction("KO_cafe", "KO_cafe_1", "KO_cafe_1_Visual_0", [&] { ++calls; });
    // The camera comes over first, and the old look goes; then the new stage rises.
    game.WaitUntil([&] { return cafe.CurrentUpgradeObject()->Index() == 1; }, 5);
    game.Step();
    game.Screenshot("upgrade_cafe.0s");
    const int atStart = SeenParts(cafe);
    EXPECT_EQ(Gleams(cafe), 0);
    // The foundation first, then the walls with a gleam across them, then the rooms, the roof and the sign in turn.
    game.Advance(0.8);
    game.Screenshot("upgrade_cafe.0.8s");
    const int early = SeenParts(cafe);
    EXPECT_EQ(Gleams(cafe), 1) << "a gleam sweeps across the walls as they land";
    // The callback belongs to the end of the upgrade, so it must not have come while parts are
    // still landing.
    EXPECT_EQ(calls, 0);
    game.Advance(1.0);
    game.Screenshot("upgrade_cafe.1.8s");
    const int later = SeenParts(cafe);
    // The three counts have to rise strictly, so a building that popped up whole at the start
    // would fail here. With the limit below, at most six parts may be visible at 1.8 seconds.
    EXPECT_LT(atStart, early);
    EXPECT_LT(early, later);
    EXPECT_LT(later, 7) << "the terrace comes last";

    // The awning unrolls by a clip of its own after its delay.
    const auto awning = [&]() -> const UpgradePartComponent* {
        // The search runs anew at each call, because the skeletal part exists only during the
        // rise. Null means that no part is skeletal, which is what the end of the test expects.
        for (const UpgradePartComponent* part :
             cafe.CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents())
            if (part->IsSkeletal())
                return part;
        return nullptr;
    };
    ASSERT_NE(awning(), nullptr);
    // A time scale of 0 holds the clip still, and 1 lets it run at normal speed. The same reading
    // a second later therefore shows that the delay has passed.
    EXPECT_EQ(awning()->GetNode().Require<engine::ClipPlayer>().TimeScale(), 0) << "it waits for its turn, rolled up";
    game.Advance(1.0);
    game.Screenshot("upgrade_cafe.2.8s");
    // A second has gone by since the last lookup, so the part is checked again before it is
    // dereferenced.
    ASSERT_NE(awning(), nullptr);
    EXPECT_EQ(awning()->GetNode().Require<engine::ClipPlayer>().TimeScale(), 1);
    EXPECT_EQ(awning()->GetNode().Require<engine::ClipPlayer>().CurrentClip(), "Arise");

    game.WaitUntil([&] { return calls > 0; }, 5);
    // The scene that showed it leaves the camera so close that the café's roof opens over its rooms: from further
    // off, every part shows. The scene may end before the last part has settled.
    world.WorldCameraController().ZoomCamera(100);
    // The callback may come before the last part is opaque, so this waits for the parts
    // themselves. The counts are read again half a second later to show that the look stays
    // complete and that no second callback came.
    game.WaitUntil([&] { return SeenParts(cafe) == Parts(cafe); }, 3);
    game.Advance(0.5);
    game.Screenshot("upgrade_cafe.end");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cafe.CurrentUpgradeObject()->Index(), 1);
    EXPECT_EQ(SeenParts(cafe), Parts(cafe));
    EXPECT_EQ(awning(), nullptr) << "in its final form the awning is a sprite like the rest";
    EXPECT_EQ(Gleams(cafe), 0);
    EXPECT_TRUE(cafe.GetNode().GetAllInChildren<FlareAnimation>().empty()) << "the final form has no gleam";

    // The save is asked for explicitly, so the checks below don't depend on when the game would
    // next save by itself.
    Game().UserController().SaveUserData();
    const auto saved = game.SavedState();
    const UserWorldItemData* item = saved->userWorld.GetItem("KO_cafe");
    // Both pointers are checked in one fatal assertion, since the lines after it dereference them.
    ASSERT_TRUE(item && item->UpgradeData);
    EXPECT_EQ(item->UpgradeData->UpgradeId, 1);
    EXPECT_EQ(item->UpgradeData->CurrentVisual, 0);
}

// A ruler event's prize raises its statue on a plinth of the sculpture garden, as the event asks it to.
TEST(BuildingUpgrade, APrizeStatueRisesOnItsPlinthAndStaysThere)
{
    const support::TemporaryFolder folder;
    support::GameDriver game({.driver = {.dataFolder = folder.Path()}});
    game.StartToHome();
    WorldController& world = *Views().GetSceneController<WorldController>();
    Building& plinth = *world.MapController().GetConstructionById("KO_garden_pedestal_1");
    // The plinth starts at stage 0, so index 1 at the end can only come from this upgrade.
    EXPECT_EQ(plinth.CurrentUpgradeObject()->Index(), 0);

    int calls = 0;
    world.MapController().UpgradeAction("KO_garden_pedestal_1", "KO_garden_pedestal_1_1", "statue_turtle",
                                        [&] { ++calls; });
    game.WaitUntil([&] { return calls > 0; }, 10);
    game.Advance(0.5);
    game.Screenshot("ruler_statue_raised");
    EXPECT_EQ(calls, 1);

    // The whole garden, every statue raised, as the collection window's preview shows it.
    std::vector<PreWatchKo> statues;
    // Plinth 1 is left out because it has just been raised for real. Number 2, for example, gives
    // the building KO_garden_pedestal_2 at stage KO_garden_pedestal_2_1 with look 0.
    for (const auto& [number, statue] :
         {std::pair{2, "dolphin"}, {3, "seahorse"}, {4, "toucan"}, {5, "octopus"}, {6, "whale"}})
        statues.push_back({.KoId = fmt::format("KO_garden_pedestal_{}", number),
                           .KoUpgrade = fmt::format("KO_garden_pedestal_{}_1", number),
                           .KoVisual = 0});
    Game().PreWatchController().ShowPreWatch("Collection1", Window::RulerCollection, statues);
    game.WaitForWindow(Window::PreWatch);
    game.Advance(3);
    game.Screenshot("ruler_collection_preview");
    game.Tap("GoBackButton/Back");
    game.WaitUntil([] { return !Views().IsShowing(Window::PreWatch); });
    game.Advance(0.5);
    // The collection window may or may not come back after the preview, so it is hidden only if it
    // is showing.
    if (Views().IsShowing(Window::RulerCollection))
        Views().Hide(Window::RulerCollection);
    // These are checked again after the preview: closing it must neither repeat the finished
    // upgrade's callback nor put plinth 1 back to its bare stage.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(plinth.CurrentUpgradeObject()->Index(), 1);

    Game().UserController().SaveUserData();
    const auto saved = game.SavedState();
    const UserWorldItemData* item = saved->userWorld.GetItem("KO_garden_pedestal_1");
    ASSERT_TRUE(item && item->UpgradeData);
    EXPECT_EQ(item->UpgradeData->UpgradeId, 1);
}

TEST(BuildingUpgrade, ALevelStartedWhileTheCafeRisesFindsItFinishedOnReturn)
{
    LevelPlayer player;
    int calls = 0;
    auto& map = Views().GetSceneController<WorldController>()->MapController();
    map.UpgradeAction("KO_cafe", "KO_cafe_1", "KO_cafe_1_Visual_1", [&] { ++calls; });
    // The café's rise takes far longer than 0.3 seconds, so the level is entered with the upgrade
    // still under way.
    player.Advance(0.3);
    player.EnterLevel();
    EXPECT_EQ(calls, 1) << "hiding the world ends the upgrade";

    player.WinAndReturnToWorld();
    // From far enough off that the café's roof stays shut.
    Views().GetSceneController<WorldController>()->WorldCameraController().ZoomCamera(100);
    player.Advance(1);

    // The world controller and the building are looked up again after the level, rather than
    // relying on references taken before it.
    const Building& cafe =
        *Views().GetSceneController<WorldController>()->MapController().GetConstructionById("KO_cafe");
    EXPECT_EQ(cafe.CurrentUpgradeObject()->Index(), 1);
    EXPECT_EQ(cafe.CurrentUpgradeObject()->CurrentVisual(), 1);
    EXPECT_EQ(SeenParts(cafe), Parts(cafe));
    // Coming back must not finish the upgrade a second time, so the count stays at the one call
    // made on leaving.
    EXPECT_EQ(calls, 1);
}

/// The substitute tiles of a dissolve running beside the building's stage, if one runs.
std::vector<SpriteRenderer*> DissolvingTiles(const Building& building)
{
    // The tiles are found by the name of their parent node, and a parent already doomed is passed
    // over even if it is still among the children. The pointers own nothing and hold only while
    // those nodes live.
    std::vector<SpriteRenderer*> tiles;
    for (const auto& child : building.GetNode().Children())
        if (child->Name() == "ForAnimationObject" && !child->IsDoomed())
            for (SpriteRenderer* tile : child->GetAllInChildren<SpriteRenderer>())
                tiles.push_back(tile);
    return tiles;
}

/// The sprite of the plaza's ground tile under its first tile of the stage.
std::string PavingOf(WorldController& world, const Building& plaza)
{
    // The position comes from the look shown now, and the name from whatever tile lies there on
    // the ground. The look must list at least one tile, and the ground must have one at that
    // position.
    const UpgradeVisualComponent& look = *plaza.CurrentUpgradeObject()->CurrentUpgradeVisual();
    const auto& tile = look.UpgradeVisualModel()->UpgradeTileModels->front();
    return world.TileController().FindTileObjectByPosition(tile->IndexSource)->TileModel->Name;
}

TEST(BuildingUpgrade, ThePlazaUpgradedTwiceInARowDissolvesIntoEachNewPavingAndCallsBackBoth)
{
    support::GameDriver game;
    game.StartToHome();
    WorldController& world = *Views().GetSceneController<WorldController>();
    Building& plaza = *world.MapController().GetConstructionById("KO_plaza");
    world.WorldCameraController().CenterCamera(Vec2(plaza.GetNode().Position()));
    game.Advance(0.5);
    const std::string sand = PavingOf(world, plaza);
    const auto& stages = plaza.Upgrades();

    std::vector<std::string> ends;
    auto& upgrades = world.MapController().MapUpgradeController();
    // Both upgrades are requested before a frame runs, so the second arrives while the first is
    // still pending. They ask for looks 0 and 1 of the same stage, and each callback leaves its
    // own name.
    upgrades.VisualUpgrade(plaza, stages.at(1), 0, true, [&] { ends.push_back("flagstone"); });
    upgrades.VisualUpgrade(plaza, stages.at(1), 1, true, [&] { ends.push_back("cobble"); });
    game.Step();
    const auto tiles = DissolvingTiles(plaza);
    ASSERT_FALSE(tiles.empty()) << "the old sand lies over the new flagstones, dissolving";
    EXPECT_NE(PavingOf(world, plaza), sand) << "the new paving lies at once, under the dissolve";
    EXPECT_EQ(tiles.front()->GetSprite()->name.starts_with("tile_sand"), true);
    // All the tiles must share this one material, so the dissolve value read from it below holds
    // for each of them.
    const auto material = tiles.front()->GetMaterial();
    for (const SpriteRenderer* tile : tiles)
        EXPECT_EQ(tile->GetMaterial(), material) << "one front crosses every tile";
    game.Screenshot("upgrade_plaza.0s");
    game.Advance(0.5);
    // The tolerance accepts 0.4 to 0.6 after half a second, which means a dissolve that advances
    // by about one per second. The margin also takes in the single step run before.
    EXPECT_NEAR(material->GetFloat("_DissolveScale"), 0.5f, 0.1f) << "the dissolve follows the time that passes";
    game.Screenshot("upgrade_plaza.0.5s");
    EXPECT_TRUE(ends.empty());

    game.WaitUntil([&] { return ends.size() == 2; }, 4);
    // Comparing the whole list checks the order as well as the number: the first request has to
    // call back before the second.
    EXPECT_EQ(ends, (std::vector<std::string>{"flagstone", "cobble"}));
    game.Step(2);
    EXPECT_TRUE(DissolvingTiles(plaza).empty());
    EXPECT_TRUE(PavingOf(world, plaza).starts_with("tile_cobble"));
    EXPECT_EQ(plaza.CurrentUpgradeObject()->Index(), 1);
    EXPECT_EQ(plaza.CurrentUpgradeObject()->CurrentVisual(), 1);
    game.Screenshot("upgrade_plaza.end");
}

/// Whether every part of the hotel's shown look is drawn with the flash, and how bright.
std::optional<float> FlashOf(const Building& building)
{
    // The result is empty when one part lacks the flash property, and also when the look has no
    // parts. Otherwise it is the power of the last part, so it speaks for the whole look only
    // while the parts pulse together. Each part needs a current renderer.
    std::optional<float> power;
    for (const UpgradePartComponent* part :
         building.CurrentUpgradeObject()->CurrentUpgradeVisual()->UpgradePartComponents()) {
        const auto& material = part->CurrentSpriteRenderer()->GetMaterial();
        if (!material || !material->HasProperty("_FlashPower"))
            return std::nullopt;
        power = material->GetFloat("_FlashPower");
    }
    return power;
}

TEST(BuildingUpgrade, AHotelWhoseLookIsBeingChosenFlashesUntilTheLookIsPlaced)
{
    // The hotel starts at stage 2 with look 0, so that choosing another look is a visible change.
    support::GameDriver game({.prepare = [] { User().userWorld.AddItem("KO_hotel", 2, 0); }});
    game.StartToHome();
    WorldController& world = *Views().GetSceneController<WorldController>();
    Building& hotel = *world.KeyObjectController().GetBuilding("KO_hotel");
    world.WorldCameraController().CenterCamera(Vec2(hotel.Position()));
    game.Step(2);
    EXPECT_FALSE(FlashOf(hotel));

    // A long press on the walls picks the hotel out and opens the choice of its looks.
    const Vec2 walls = game.ToScreen(Vec2(hotel.Position()) + Vec2(0, 60));
    game.Press(walls);
    game.Advance(1.1);
    game.Release(walls);
    game.WaitForWindow(Window::ChooseObject);
    game.Tap("ChooseObject/Look2");
    // The buttons count looks from one and the model from zero, so Look2 is visual 1.
    EXPECT_EQ(hotel.CurrentUpgradeObject()->CurrentVisual(), 1);
    ASSERT_TRUE(FlashOf(hotel)) << "the new look is picked out";
    game.Advance(0.45);
    // The power is above 0.8 after 0.45 seconds and below 0.2 after 0.9, which fits a pulse that
    // rises and falls in about 0.9 seconds.
    EXPECT_GT(*FlashOf(hotel), 0.8f);
    game.Screenshot("hotel_look_flash");
    game.Advance(0.45);
    EXPECT_LT(*FlashOf(hotel), 0.2f) << "and it pulses";

    game.Tap("ChooseObject/Done");
    game.WaitForNoWindow();
    game.Step(2);
    EXPECT_FALSE(FlashOf(hotel)) << "a placed look is drawn as it was made";
    game.Screenshot("hotel_look_placed");
}

TEST(BuildingUpgrade, ALookChosenInAScenePlacedByPointerRisesPartByPart)
{
    const support::TemporaryFolder folder;
    support::GameDriver game(
        {.driver = {.dataFolder = folder.Path()}, .prepare = [] {
             // The hotel starts one stage below the one that the scene will raise, and every look
             // of that next stage is unlocked beforehand so that it can be chosen.
             User().userWorld.AddItem("KO_hotel", 1, 0);
             for (const auto& look :
                  Config().WorldModel->FindKeyObject("KO_hotel")->KeyObjectUpgradeModels[2]->UpgradeVisualModels)
                 User().userWorld.UnlockVisual(look->ID, 1);
         }});
    game.StartToHome();
    WorldController& world = *Views().GetSceneController<WorldController>();
    Building& hotel = *world.KeyObjectController().GetBuilding("KO_hotel");
    world.WorldCameraController().CenterCamera(Vec2(hotel.Position()) + Vec2(0, 80));
    game.Step(2);
    // The scene is added to the loaded configuration in memory, and this must come before
    // StartScenario, which finds it by its id.
    Config().ScenariosModel->Scenarios.push_back(engine::ReadJson<std::shared_ptr<ScenarioItemModel>>(
        R"({"id": "choose_hotel", "steps": [{"type": "buildingUpgrade", "delay": 0, "buildingId": "KO_hotel"}]})",
        "scenario"));
    ASSERT_TRUE(Game().ScenarioController().StartScenario("choose_hotel"));

    // The old stage goes, the new one stands at once, and its looks are offered.
    game.WaitForWindow(Window::ChooseObject);
    ASSERT_EQ(hotel.CurrentUpgradeObject()->Index(), 2);
    game.Tap("ChooseObject/Look2");
    EXPECT_EQ(hotel.CurrentUpgradeObject()->CurrentVisual(), 1);
    EXPECT_EQ(SeenParts(hotel), Parts(hotel)) << "browsing shows every part of the look at once";
    game.Tap("ChooseObject/Done");
    game.WaitForNoWindow();
    game.Advance(0.25);
    game.Screenshot("hotel_look_chosen.0.25s");
    EXPECT_LT(SeenParts(hotel), Parts(hotel)) << "the chosen look rises part by part";
    // The player's state holds the chosen look while its parts are still arriving, so it doesn't
    // wait for the animation.
    EXPECT_EQ(User().userWorld.GetItem("KO_hotel")->UpgradeData->CurrentVisual, 1);

    // The scene gives the test no callback to count, so the end of the rise is read from the
    // upgrade controller.
    game.WaitUntil([&] { return !world.MapController().MapUpgradeController().IsBusy(); }, 6);
    game.Step(2);
    game.Screenshot("hotel_look_chosen.end");
    EXPECT_EQ(hotel.CurrentUpgradeObject()->CurrentVisual(), 1);
    EXPECT_EQ(SeenParts(hotel), Parts(hotel));
    // No save is requested in this test, so the stored look shows that the game saved the choice
    // by itself.
    EXPECT_EQ(game.SavedState()->userWorld.GetItem("KO_hotel")->UpgradeData->CurrentVisual, 1);
}

using Look = std::pair<std::string, int>;

/// Each building's stage and look, by name.
std::map<std::string, std::pair<std::string, int>> Stages(WorldController& world)
{
    // A building without a current stage gets no entry, so gaining or losing a stage makes two
    // snapshots differ, as does a changed look. An entry reads, for example, KO_gazebo to
    // KO_gazebo_1 and 1.
    std::map<std::string, std::pair<std::string, int>> stages;
    for (const Building* building : world.KeyObjectController().Buildings())
        if (const UpgradeObject* shown = building->CurrentUpgradeObject())
            stages[building->Name()] = {shown->UpgradeId(), shown->CurrentVisual()};
    return stages;
}

TEST(UpgradePreview, TheCollectionsPreviewClosedEarlyOrLateLeavesTheWorldAsItWas)
{
    support::GameDriver game;
    game.StartToHome();
    WorldController& world = *Views().GetSceneController<WorldController>();
    const auto stages = Stages(world);
    // The limits are copied here, so later camera changes can't alter the values compared against.
    // The helper below turns them into an array that can be compared as a whole.
    const auto limits = world.WorldCameraController().GetCameraLimits();
    const auto sides = [](const MoveLimits& m) { return std::array{m.Left, m.Right, m.Top, m.Bottom}; };
    std::vector<std::string> zones;
    for (const auto& zone : world.LockZoneController().Zones())
        zones.push_back(zone->Id());

    // Both rounds are compared with the snapshot taken before the first, so anything the early
    // close left behind would also show in the late one.
    for (const double closeAfter : {0.6, 3.5}) {
        SCOPED_TRACE(closeAfter);
        Game().PreWatchController().ShowPreWatch("Collection1", Window::RulerCollection, {});
        game.WaitForWindow(Window::PreWatch);
        // The preview has to change the world visibly first; without these two checks, finding the
        // stages unchanged after closing would prove nothing.
        EXPECT_EQ(Stages(world).at("KO_gazebo"), Look("KO_gazebo_1", 1));
        EXPECT_EQ(Stages(world).at("KO_hotel"), Look("KO_hotel_2", 1));
        game.Advance(closeAfter);
        game.Screenshot(fmt::format("prewatch_collection.{}s", closeAfter));

        game.Tap("GoBackButton/Back");
        game.WaitUntil([] { return !Views().IsShowing(Window::PreWatch); });
        game.Advance(0.5);
        EXPECT_EQ(Stages(world), stages);
        EXPECT_EQ(sides(world.WorldCameraController().GetCameraLimits()), sides(limits));
        std::vector<std::string> after;
        for (const auto& zone : world.LockZoneController().Zones())
            after.push_back(zone->Id());
        EXPECT_EQ(after, zones);
        // The preview must also hand back control of the camera, not just its limits.
        EXPECT_EQ(world.WorldCameraController().CameraMove().MoveState(), CameraMoveState::UNLOCK);
        // The collection comes back when its event runs; here none does.
        if (Views().IsShowing(Window::RulerCollection))
            Views().Hide(Window::RulerCollection);
        game.WaitForNoWindow();
    }
}

} // namespace
} // namespace game
