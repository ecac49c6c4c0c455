// A scene whose mini-game a kill cut short plays again at the next start: the game that has not paid is offered
// again, the one that has paid is not, and what the scene raised before it is not raised twice.
#include "core/game_controller.h"
#include "engine/json/fields.h"
#include "engine/storage/file_system.h"
#include "meta/story/scenario_controller.h"
#include "minigames/jigsaw/puzzle_window_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "support/core/temporary_folder.h"
#include "support/game/game_driver.h"
#include "support/game/minigame_play.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_controller.h"

#include <gtest/gtest.h>

#include <optional>

namespace game {
namespace {

constexpr auto Scene = "Test_Scene_With_Jigsaw";
constexpr auto Jigsaw = "jigsaw_hotel_beach_puzzle";
constexpr auto Building = "KO_plaza";
/// The scene goes on long after its game, so that a kill can fall between the pay and the end.
constexpr double AfterGameSeconds = 40;

void AddScene()
{
    Config().ScenariosModel->Scenarios.push_back(engine::ReadJson<std::shared_ptr<ScenarioItemModel>>(
        fmt::format(R"({{"id": "{}", "steps": [
            {{"type": "buildingUpgrade", "delay": 0, "duration": 1, "buildingId": "{}", "upgradeId": "KO_plaza_1"}},
            {{"type": "miniGame", "delay": 1.5, "id": "{}", "gameType": 0}},
            {{"type": "cinema", "delay": {}, "duration": 0, "on": false}}]}})",
                    Scene, Building, Jigsaw, 1.5 + AfterGameSeconds),
        "scene"));
}

const SceneUnderWay* UnderWay(const UserData& state)
{
    const auto& scenes = state.quests.scenesUnderWay;
    const auto found = std::ranges::find(scenes, std::string_view(Scene), &SceneUnderWay::scenarioId);
    return found == scenes.end() ? nullptr : &*found;
}

bool IsRising()
{
    const auto* world = Views().GetSceneController<WorldController>();
    return world && world->FindMapController()->MapUpgradeController().IsBusy();
}

/// The game on one data folder, killed and started again as often as a test likes.
class UnfinishedScene : public testing::Test {
protected:
    void Start()
    {
        driver.reset();
        driver.emplace(support::GameOptions{.driver = {.dataFolder = data}, .prepare = AddScene});
        driver->StartToHome();
    }

    /// The disk's faults, if any, last to the end.
    void Kill()
    {
        driver->EndWithoutQuitting();
        driver.reset();
    }

    /// Starts the scene and waits for its game.
    void PlayToTheGame()
    {
        ASSERT_TRUE(Game().ScenarioController().StartScenario(Scene));
        driver->WaitForWindow(Window::PuzzleMiniGame);
    }

    support::TemporaryFolder folder;
    std::filesystem::path data = folder.Path();
    std::optional<support::GameDriver> driver;
};

TEST_F(UnfinishedScene, AKillBeforeThePayOffersTheGameAgainAndItPaysOnce)
{
    Start();
    const int coins = User().money.GetValue();
    PlayToTheGame();
    const auto saved = driver->SavedState();
    ASSERT_TRUE(UnderWay(*saved)) << "the scene is noted as under way with its end state";
    EXPECT_TRUE(UnderWay(*saved)->paidMiniGames.empty());
    Kill();

    Start();
    EXPECT_TRUE(Game().ScenarioController().IsScenarioInProgress()) << "the scene plays again once the world is back";
    EXPECT_FALSE(IsRising()) << "the building it raised stands, and does not rise again";
    driver->WaitForWindow(Window::PuzzleMiniGame);
    driver->Advance(1);
    driver->Screenshot("UnfinishedScene.TheJigsawAgain");
    support::minigames::PlayMiniGame(*driver, Window::PuzzleMiniGame);
    EXPECT_EQ(driver->SavedState()->money.GetValue(), coins + PuzzleWindowController::Reward);
    driver->Advance(AfterGameSeconds);
    EXPECT_FALSE(Game().ScenarioController().IsScenarioInProgress());
    EXPECT_FALSE(UnderWay(*driver->SavedState())) << "a scene that has ended is forgotten";

    Start();
    EXPECT_FALSE(Game().ScenarioController().IsScenarioInProgress()) << "and does not play again";
    EXPECT_EQ(driver->SavedState()->money.GetValue(), coins + PuzzleWindowController::Reward);
}

/// Wherever the disk stops around the pay, the coins are on it if and only if the game is noted as paid; the next
/// start offers the game again exactly when it is not.
TEST_F(UnfinishedScene, AKillAroundThePayNeverPaysTwiceNorLosesTheGame)
{
    for (int renames = 0; renames <= 2; ++renames) {
        SCOPED_TRACE(fmt::format("the disk stops after {} renames", renames));
        data = folder / fmt::format("stops after {}", renames);
        Start();
        const int coins = User().money.GetValue();
        PlayToTheGame();
        driver->Errors().Allow("Cannot access");
        engine::FileSystem::Current().SetFaultRule([left = renames](engine::FileOperation operation, auto&) mutable {
            return operation == engine::FileOperation::Rename && left-- <= 0;
        });
        support::minigames::PlayMiniGame(*driver, Window::PuzzleMiniGame);
        EXPECT_TRUE(Game().ScenarioController().IsScenarioInProgress());
        Kill();

        Start();
        const auto saved = driver->SavedState();
        const bool paid = saved->money.GetValue() == coins + PuzzleWindowController::Reward;
        EXPECT_TRUE(paid || saved->money.GetValue() == coins) << "the pay is whole or absent";
        EXPECT_EQ(!paid, Game().ScenarioController().IsScenarioInProgress()) << "the scene plays again while unpaid";
        if (!paid) {
            driver->WaitForWindow(Window::PuzzleMiniGame);
            support::minigames::PlayMiniGame(*driver, Window::PuzzleMiniGame);
            driver->Advance(AfterGameSeconds);
        }
        EXPECT_FALSE(Views().IsShowing(Window::PuzzleMiniGame));
        EXPECT_EQ(driver->SavedState()->money.GetValue(), coins + PuzzleWindowController::Reward);
        EXPECT_FALSE(UnderWay(*driver->SavedState()));
        Kill();
    }
}

} // namespace
} // namespace game
