/*
 * Runs whole games in which a preview is opened with ShowPreWatch and closed with HidePreWatch,
 * and compares the world before, during and after. The fixture adds a preview model to the shared
 * config, and its helpers take snapshots of building stages, active characters, the zone's clouds
 * and the camera lock. Buildings and characters change within two steps of opening, while clouds
 * and camera limits wait for the camera to arrive, so the tests advance game time to either side
 * of that moment. The last test uses the shipped preview instead and checks where the camera comes
 * to rest.
 */
#include "core/game_controller.h"
#include "core/hub.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "support/game/game_driver.h"
#include "world/camera/gesture_camera_move.h"
#include "world/camera/world_camera_controller.h"
#include "world/camera/world_input_controller.h"
#include "world/characters/character.h"
#include "world/characters/characters_controller.h"
#include "world/constructions/building.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/pre_watch_controller.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_object.h"
#include "world/objects/world_object.h"
#include "world/scene/world_controller.h"
#include "world/zones/lock_zone_component.h"
#include "world/zones/lock_zone_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Stage = std::pair<std::string, int>;

// Lets EXPECT_EQ compare and print limits as plain numbers. Literals compared with the result must
// keep the same order: left, right, top, bottom.
std::array<float, 4> Sides(const MoveLimits& limits)
{
    return {limits.Left, limits.Right, limits.Top, limits.Bottom};
}

/// The shipped world with a preview of its own: the gazebo and the market at their last stage, and a cleared zone
/// clouded over again.
struct PreWatch : testing::Test {
    PreWatch()
    {
        game.StartToHome();
        world = Views().GetSceneController<WorldController>();
        // The id is copied before the unlock, because afterwards the controller no longer finds
        // the zone by it.
        zone = world->LockZoneController().Zones().front()->Id();
        world->LockZoneController().UnlockZoneById(zone, false);
        game.Step();
        // The camera's target (1900, 900) lies inside the limits, x 1500 to 2500 and y 600 to
        // 1300; Top is the larger number because y grows upwards.
        Config().WorldModel->PreWatchModels.push_back(
            {.Id = "Test",
             .LockZoneName = zone,
             .CameraLimit = {.Left = 1500, .Right = 2500, .Top = 1300, .Bottom = 600},
             .Kos = {{.KoId = "KO_gazebo", .KoUpgrade = "KO_gazebo_1", .KoVisual = 2},
                     {.KoId = "KO_market", .KoUpgrade = "KO_market_1", .KoVisual = 1}},
             .MoveCameraTo = {1900, 900}});
    }

    ~PreWatch() override
    {
        // Removed by id so that a later test in the same process does not meet this model. The
        // body runs before the members, game among them, are destroyed.
        std::erase_if(Config().WorldModel->PreWatchModels, [](auto& m) { return m.Id == "Test"; });
    }

    /// Each building's stage and look.
    std::map<std::string, std::pair<std::string, int>> Stages() const
    {
        std::map<std::string, std::pair<std::string, int>> stages;
        // A building with no current upgrade object is left out of the map, so at() on its name
        // throws.
        for (const Building* building : world->KeyObjectController().Buildings())
            if (const UpgradeObject* shown = building->CurrentUpgradeObject())
                stages[building->Name()] = {shown->UpgradeId(), shown->CurrentVisual()};
        return stages;
    }

    bool Clouded() const { return world->LockZoneController().GetZoneById(zone) != nullptr; }
    /// The characters who walk the island now.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const Ref<Character>& character : world->CharactersController().Characters())
            if (character && character->GetNode().IsActiveSelf())
                shown.push_back(character->GetNode().Name());
        return shown;
    }
    bool Locked() const { return world->WorldCameraController().CameraMove().MoveState() == CameraMoveState::LOCK; }

    support::GameDriver game;
    WorldController* world = nullptr;
    std::string zone;
};

TEST_F(PreWatch, ClosedEarlyOrLateThePreviewLeavesLimitsZonesAndBuildingsAsTheyWere)
{
    // One short and one long stay. The branch below compares each with ArriveSeconds, so the
    // clouds and the new limits are checked just when the camera has had time to arrive.
    for (const double closeAfter : {0.5, 3.0}) {
        SCOPED_TRACE(closeAfter);
        const auto stages = Stages();
        const auto characters = Shown();
        // With nobody on the island beforehand, the later check that nobody is shown would prove
        // nothing.
        ASSERT_FALSE(characters.empty());
        const MoveLimits limits = world->WorldCameraController().GetCameraLimits();
        ASSERT_FALSE(Clouded());

        // With an empty list of entries the preview takes the model's own Kos: the gazebo at look
        // 2 and the market at look 1.
        Game().PreWatchController().ShowPreWatch("Test", Window::Empty, {});
        game.Step(2);
        EXPECT_TRUE(Shown().empty()) << "nobody stands in front of what is previewed";
        EXPECT_EQ(Stages().at("KO_gazebo"), Stage("KO_gazebo_1", 2));
        EXPECT_EQ(Stages().at("KO_market"), Stage("KO_market_1", 1));
        EXPECT_TRUE(Locked()) << "the camera travels to the preview's spot";
        EXPECT_FALSE(world->WorldInputController().IsUserInputEnabled());
        if (closeAfter > PreWatchController::ArriveSeconds) {
            game.Advance(closeAfter);
            EXPECT_TRUE(Clouded());
            EXPECT_FALSE(Locked());
            EXPECT_EQ(Sides(world->WorldCameraController().GetCameraLimits()),
                      (std::array<float, 4>{1500, 2500, 1300, 600}));
        } else {
            game.Advance(closeAfter);
        }

        Game().PreWatchController().HidePreWatch();
        // After the early close this reaches about 3.5 seconds past the opening, so clouds or
        // limits still pending from the broken-off journey would show in the checks.
        game.Advance(3);
        EXPECT_EQ(Stages(), stages);
        EXPECT_EQ(Shown(), characters);
        EXPECT_FALSE(Clouded()) << "a preview closed early must not cloud the zone afterwards";
        EXPECT_EQ(Sides(world->WorldCameraController().GetCameraLimits()), Sides(limits));
        EXPECT_FALSE(Locked());
        EXPECT_TRUE(world->WorldInputController().IsUserInputEnabled());
    }
}

TEST_F(PreWatch, EntriesNamingNoBuildingOrNoStageAreSkippedAndAZoneAlreadyCloudedStays)
{
    // Passing true clouds the zone again, undoing the constructor's unlock, so the preview finds
    // the clouds already there.
    world->LockZoneController().UnlockZoneById(zone, true);
    ASSERT_TRUE(Clouded());
    const auto stages = Stages();
    // Entries given in the call take the place of the model's own: the market goes to look 2
    // instead of 1, and the gazebo, whose entry names an absent stage, keeps what it had.
    const PreWatchKo entries[] = {{.KoId = "KO_nowhere", .KoUpgrade = "x"},
                                  {.KoId = "KO_gazebo", .KoUpgrade = "KO_gazebo_9"},
                                  {.KoId = "KO_market", .KoUpgrade = "KO_market_1", .KoVisual = 2}};
    game.Errors().Expect("Construction null: KO_nowhere");
    game.Errors().Expect("KO_gazebo has no stage KO_gazebo_9 to preview");
    Game().PreWatchController().ShowPreWatch("Test", Window::Empty, entries);
    game.Advance(3);
    EXPECT_EQ(Stages().at("KO_market"), Stage("KO_market_1", 2));
    EXPECT_EQ(Stages().at("KO_gazebo"), stages.at("KO_gazebo"));

    Game().PreWatchController().HidePreWatch();
    game.Advance(1);
    EXPECT_EQ(Stages(), stages);
    EXPECT_TRUE(Clouded()) << "the preview did not put the zone there, so it does not take it away";
}

TEST_F(PreWatch, APreviewWithoutAModelOpensAndClosesItsWindowAndChangesNothing)
{
    const auto stages = Stages();
    game.Errors().Expect("Модель предпросмотра не найдена");
    Game().PreWatchController().ShowPreWatch("Nothing", Window::Empty, {});
    // The window opens although no model was found, and the player keeps control, unlike in a
    // preview that moves the camera. HidePreWatch still has to close it.
    game.WaitForWindow(Window::PreWatch);
    EXPECT_TRUE(world->WorldInputController().IsUserInputEnabled());
    Game().PreWatchController().HidePreWatch();
    game.WaitForNoWindow();
    EXPECT_EQ(Stages(), stages);
}

// The shipped preview confines the camera to limits that hold the view it went to, on any screen and at any zoom the
// player may have left: else the camera would leap when they apply.
TEST(ShippedPreWatch, TheCameraStaysWhereItArrivedWhenThePreviewsLimitsApply)
{
    support::GameDriver game;
    game.StartToHome();
    auto& world = *Views().GetSceneController<WorldController>();
    WorldCameraController& camera = world.WorldCameraController();
    const auto& models = Config().WorldModel->PreWatchModels;
    const Vec2 spot = std::ranges::find(models, "Collection1", &PreWatchModel::Id)->MoveCameraTo;
    // Nine runs in one game: ratios of 16:9, 4:3 and 7:3, each at three zooms, since the view's
    // width and height decide whether it fits the limits.
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720)})
        for (const float zoom : {0.f, 50.f, 100.f}) {
            SCOPED_TRACE(fmt::format("{}x{} at zoom {}%", screen.x, screen.y, zoom));
            game.Resize(screen);
            camera.ZoomCamera(zoom);
            game.Step();
            Game().PreWatchController().ShowPreWatch("Collection1", Window::Empty, {});
            // Stops 0.1 seconds short of arrival; the next advance crosses it and leaves 0.4
            // seconds in which a leap caused by the new limits would show.
            game.Advance(PreWatchController::ArriveSeconds - 0.1);
            game.Advance(0.5);
            const Vec2 arrived = camera.MainCameraPosition();
            EXPECT_NEAR(arrived.x, spot.x, 1);
            EXPECT_NEAR(arrived.y, spot.y, 1);
            // Closing and waiting a second lets the preview end before the next run resizes the
            // screen and zooms.
            Game().PreWatchController().HidePreWatch();
            game.Advance(1);
        }
}

} // namespace
} // namespace game
