/*
 * Plays the jigsaw window with pointer input and checks the stage it reaches, the windows that
 * follow and the coins in the save. A round opens a puzzle, then either drags the pieces together
 * or confirms a skip; both lead to the Ending stage, where the Complete node appears and a tap on
 * it closes the game. Assembling pays and brings up the Reward window, while skipping closes
 * without either. Tests that check money read the balance from the live user after startup and
 * compare it with the saved one later.
 */
#include "core/game_controller.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "meta/story/scenario_controller.h"
#include "minigames/jigsaw/puzzle_controller.h"
#include "minigames/jigsaw/puzzle_mini_game_piece_controller.h"
#include "minigames/jigsaw/puzzle_window_controller.h"
#include "minigames/jigsaw/tutorial_puzzle_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/scenario_steps.h"
#include "sandbox/local_server.h"
#include "support/game/game_driver.h"
#include "support/game/minigame_play.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr const char* TutorialPuzzle = "jigsaw_hotel_beach_puzzle";
// Inside JigsawPlayer the name Puzzle means the accessor method; the tests, which stand outside
// the class, get this constant.
constexpr const char* Puzzle = "jigsaw_harbour_dusk_puzzle";

/// The game on its home screen, with a jigsaw opened as a scenario opens it.
class JigsawPlayer : public support::GameDriver {
public:
    // Recording has to be on before StartToHome, or whatever the startup sends to the server would
    // be left out of it.
    JigsawPlayer()
    {
        Sandbox().Server().StartRecording();
        StartToHome();
    }

    // Both accessors dereference what they find without a check, so call them while the jigsaw
    // window is open and has a puzzle. The last test opens a template without one and therefore
    // uses neither.
    PuzzleWindowController& Window() { return *Views().Get<PuzzleWindowController>(Window::PuzzleMiniGame); }
    PuzzleController& Puzzle() { return *Window().Puzzle(); }

    void OpenPuzzle(const char* id)
    {
        Open(Window::PuzzleMiniGame, std::string(id));
        Advance(0.5);
    }

    // The callback receives the index of the drop just made, which lets a test look at the board
    // between drops; null means no callback.
    void AssembleByPointer(std::function<void(int)> afterDrop = nullptr)
    {
        support::minigames::AssembleJigsaw(*this, afterDrop);
    }

    // Reads the save and not the live user, so a matching sum also proves that the payment was
    // written.
    int SavedCoins() { return SavedState()->money.GetValue(); }
};

TEST(Jigsaw, TheTutorialPuzzleIsJoinedByPointerAndPaysOnce)
{
    JigsawPlayer player;
    const int coins = User().money.GetValue();
    player.OpenPuzzle(TutorialPuzzle);
    // The cast doubles as a check that this id brings up the tutorial's own controller; the
    // assertion stops the test before a null pointer is used.
    auto* tutorial = dynamic_cast<TutorialPuzzleController*>(&player.Puzzle());
    ASSERT_TRUE(tutorial);
    const auto& pieces = player.Puzzle().Pieces();
    EXPECT_TRUE(tutorial->IsTutorialRunning());
    EXPECT_TRUE(pieces[1]->IsDraggable());
    EXPECT_FALSE(pieces[2]->IsDraggable()) << "only the guided piece moves at first";
    player.ScreenshotsInEveryShape("jigsaw_start");

    // A drop far from its partner sends the guided piece back to where it started.
    const Vec3 start = pieces[1]->GetNode().LocalPosition();
    // The piece's world position becomes a screen point for the press, and the release is well
    // away from its partner. The 0.8 seconds give the piece time to travel back before its local
    // position is compared, with half a unit of tolerance.
    player.Drag(player.ToScreen(Vec2(pieces[1]->GetNode().Position())), player.ToScreen({0, -300}), 0.3);
    player.Advance(0.8);
    EXPECT_NEAR(glm::distance(pieces[1]->GetNode().LocalPosition(), start), 0, 0.5f);
    EXPECT_TRUE(tutorial->IsTutorialRunning());

    // Piece 1 is the guided one, so its drop is where the tutorial must stop and piece 2, locked
    // until now, must become draggable. Index 3 is merely a convenient moment for a picture of a
    // half-built board.
    player.AssembleByPointer([&](int index) {
        if (index == 1) {
            EXPECT_FALSE(tutorial->IsTutorialRunning()) << "the joining drop ends the tutorial";
            EXPECT_TRUE(pieces[2]->IsDraggable());
        }
        if (index == 3)
            player.ScreenshotsInEveryShape("jigsaw_mid_game");
    });
    ASSERT_TRUE(player.Puzzle().IsAssembled());
    // The stage changes as soon as the last piece joins, before the Complete node has appeared.
    EXPECT_EQ(player.Window().CurrentStage(), PuzzleWindowController::Stage::Ending);

    player.WaitFor("PuzzleMiniGame/Complete");
    player.Advance(2.5);
    player.ScreenshotsInEveryShape("jigsaw_complete");
    EXPECT_EQ(player.SavedCoins(), coins) << "nothing is paid before the tap";

    // The second tap follows at once to try for a double payment. If it counted, the checks below
    // would find the reward added twice.
    player.Tap("PuzzleMiniGame/Complete");
    player.Tap("PuzzleMiniGame/Complete");
    player.WaitForWindow(Window::Reward);
    EXPECT_EQ(player.SavedCoins(), coins + PuzzleWindowController::Reward) << "the money is on disk at the reward";
    player.WaitFor("Reward/Row/Item");
    player.ScreenshotsInEveryShape("jigsaw_reward");
    player.Tap("Reward/Background");
    player.WaitUntil([] { return !Views().IsShowing(Window::PuzzleMiniGame); }, 10);
    // The extra three seconds after closing give a late second payment time to show up in the
    // save.
    player.Advance(3);
    EXPECT_EQ(player.SavedCoins(), coins + PuzzleWindowController::Reward) << "paid once";
}

TEST(Jigsaw, AConfirmedSkipSettlesThePictureAndPaysNothing)
{
    JigsawPlayer player;
    const int coins = User().money.GetValue();
    player.OpenPuzzle(Puzzle);
    player.ScreenshotsInEveryShape("jigsaw_scattered_start");
    player.Tap("PuzzleMiniGame/Skip");
    player.WaitForWindow(Window::SkipMiniGame);
    // Declining comes first: the same puzzle must still be in Playing, so that the Skip button
    // works again for the confirmed attempt below.
    player.Tap("SkipMiniGame/Back");
    player.Advance(0.5);
    EXPECT_EQ(player.Window().CurrentStage(), PuzzleWindowController::Stage::Playing) << "going back changes nothing";

    player.Tap("PuzzleMiniGame/Skip");
    player.WaitForWindow(Window::SkipMiniGame);
    player.Tap("SkipMiniGame/Skip");
    // A tenth of a second is enough because confirming the skip ends the game at once; the pieces
    // settle afterwards.
    player.Advance(0.1);
    EXPECT_EQ(player.Window().CurrentStage(), PuzzleWindowController::Stage::Ending);

    // The picture comes together all the same, and a later completion does nothing.
    player.WaitFor("PuzzleMiniGame/Complete");
    player.Advance(2.5);
    // No piece was dragged in this test, so finding them within half a unit of their right
    // positions shows that the skip itself assembled the picture.
    for (const auto& piece : player.Puzzle().Pieces())
        EXPECT_NEAR(glm::distance(piece->GetNode().LocalPosition(), piece->InitialRightPosition()), 0, 0.5f);
    player.Tap("PuzzleMiniGame/Complete");
    player.WaitUntil([] { return !Views().IsShowing(Window::PuzzleMiniGame); }, 10);
    EXPECT_FALSE(Views().IsShowing(Window::Reward));
    player.Advance(2);
    EXPECT_EQ(player.SavedCoins(), coins);
}

TEST(Jigsaw, SkippingTheTutorialPuzzleSwitchesTheTutorialOff)
{
    JigsawPlayer player;
    player.OpenPuzzle(TutorialPuzzle);
    // Casting to a reference throws std::bad_cast on a wrong type, so the test fails there without
    // a null check.
    ASSERT_TRUE(dynamic_cast<TutorialPuzzleController&>(player.Puzzle()).IsTutorialRunning());
    player.Tap("PuzzleMiniGame/Skip");
    player.WaitForWindow(Window::SkipMiniGame);
    player.Tap("SkipMiniGame/Skip");
    player.Advance(0.1);
    EXPECT_FALSE(dynamic_cast<TutorialPuzzleController&>(player.Puzzle()).IsTutorialRunning());
    player.WaitFor("PuzzleMiniGame/Complete");
    player.Advance(2.5);
    player.Tap("PuzzleMiniGame/Complete");
    player.WaitUntil([] { return !Views().IsShowing(Window::PuzzleMiniGame); }, 10);
}

TEST(Jigsaw, AScenarioStepOpensItAndGoesOnWhenItHasGone)
{
    JigsawPlayer player;
    std::vector<std::string> ends;
    Object listener;
    Game().ScenarioController().ScenarioEnd.Connect(&listener, [&](const std::string& id) { ends.push_back(id); });
    // The doubled braces are fmt escapes that print as single ones, and the lone {} takes the
    // puzzle id. The result is a scenario with one miniGame step, added to the live config so that
    // StartScenario can find it by its id.
    Config().ScenariosModel->Scenarios.push_back(engine::ReadJson<std::shared_ptr<ScenarioItemModel>>(
        fmt::format(
            R"({{"id": "jigsaw_scene", "steps": [{{"type": "miniGame", "delay": 0, "id": "{}", "gameType": 0}}]}})",
            Puzzle),
        "scenario"));
    ASSERT_TRUE(Game().ScenarioController().StartScenario("jigsaw_scene"));
    player.WaitForWindow(Window::PuzzleMiniGame);
    player.Advance(0.5);
    player.Tap("PuzzleMiniGame/Skip");
    player.WaitForWindow(Window::SkipMiniGame);
    player.Tap("SkipMiniGame/Skip");
    player.WaitFor("PuzzleMiniGame/Complete");
    player.Advance(2.5);
    // The picture is finished by now, yet the step is not: the scenario goes on when the window
    // closes after the tap.
    EXPECT_TRUE(ends.empty()) << "the scenario waits for the game";
    player.Tap("PuzzleMiniGame/Complete");
    player.WaitUntil([&] { return !ends.empty(); }, 10);
    // Comparing the whole list also catches a scenario that reports its end twice.
    EXPECT_EQ(ends, std::vector<std::string>{"jigsaw_scene"});
    EXPECT_FALSE(Views().IsShowing(Window::PuzzleMiniGame));
}

TEST(Jigsaw, ATemplateThatIsNoPuzzleIsLoggedAndLeavesWithoutPay)
{
    JigsawPlayer player;
    const int coins = User().money.GetValue();
    // The expected error is registered before Open because it is logged while the window loads.
    // SkipMiniGame is an existing template that simply carries no PuzzleController, and the window
    // must then close without a tap.
    player.Errors().Expect("Can't find PuzzleController component on SkipMiniGame.");
    player.Open(Window::PuzzleMiniGame, std::string("SkipMiniGame"));
    player.WaitUntil([] { return !Views().IsShowing(Window::PuzzleMiniGame); }, 10);
    player.Advance(1);
    EXPECT_EQ(player.SavedCoins(), coins);
}

} // namespace
} // namespace game
