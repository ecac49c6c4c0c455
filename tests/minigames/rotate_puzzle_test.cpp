/*
 * Plays the rotate puzzle through the whole game and checks its turning arithmetic apart from it.
 * RotatePlayer starts the game to the home screen, notes the coins, records what is reported to
 * the local server and gathers the ids of ended scenarios. The played tests open the puzzle from a
 * scenario with one step, so they also see whether the story goes on afterwards. Money is read
 * from the saved state, and completion, skipping, both at once and an unknown id are told apart by
 * the coins, the reports and the ended scenarios.
 */
#include "core/game_controller.h"
#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "meta/story/scenario_controller.h"
#include "minigames/rotate/rotate_controller.h"
#include "minigames/rotate/rotate_minigame_piece.h"
#include "minigames/rotate/rotate_window_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/story/scenario_model.h"
#include "sandbox/local_server.h"
#include "support/game/game_driver.h"
#include "support/game/minigame_play.h"
#include "support/game/reported_statistics.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Texts = std::vector<std::string>;
using engine::Vec2;

constexpr auto Lighthouse = "rotate_lighthouse";
// Has to equal what the shipped puzzle pays, as the tests compare saved money with it.
// second_games_test.cpp holds the same amount for this id, so a changed reward touches both.
constexpr int LighthouseCoins = 75;

/// The game on its home screen, where a scenario of the test's own opens a rotate puzzle, as the story does.
class RotatePlayer : public support::GameDriver {
public:
    RotatePlayer()
    {
        // Recording starts before the game does, so that no report of the session is missed.
        Sandbox().Server().StartRecording();
        StartToHome();
        // Taken only after the home screen is reached and before any puzzle opens, so later
        // differences are the puzzle's own.
        coinsBefore = SavedState()->money.GetValue();
        Game().ScenarioController().ScenarioEnd.Connect(&_listener,
                                                        [this](const std::string& id) { ends.push_back(id); });
    }

    // The default 2 is the rotate kind, the same number that the switch in
    // story_games_content_test.cpp checks against the rotate models.
    void OpenFromScenario(std::string_view gameId, int gameType = 2)
    {
        // Doubled braces come out of fmt as single ones, and {0} is used for both ids:
        // rotate_lighthouse gives a scenario play_rotate_lighthouse whose step opens
        // rotate_lighthouse. The scenario must be in the model before StartScenario looks for it.
        Config().ScenariosModel->Scenarios.push_back(engine::ReadJson<std::shared_ptr<ScenarioItemModel>>(
            fmt::format(R"({{"id": "play_{0}", "steps": [{{"type": "miniGame", "delay": 0, "id": "{0}",
                                                             "gameType": {1}}}]}})",
                        gameId, gameType),
            "scenario"));
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(Game().ScenarioController().StartScenario(fmt::format("play_{}", gameId)));
    }

    // Looked up afresh on each call, because the window leaves the scene once the completion panel
    // is tapped.
    RotateWindowController& Window() { return Require("RotateMiniGame").Require<RotateWindowController>(); }
    RotateController& Puzzle() { return *Window().Puzzle(); }

    void TurnUpright(RotateMinigamePiece& piece) { support::minigames::TurnUpright(*this, piece); }

    void TurnAllUpright()
    {
        // Locked pieces are passed over, both the anchor and those already turned, so this may be
        // called in the middle of a game.
        for (const auto& piece : Puzzle().Pieces()) {
            if (!piece->DragAvailable())
                continue;
            TurnUpright(*piece);
            // Gives the released piece time to lock before the next one is turned; the tests find
            // a piece locked after the same wait.
            Advance(1.1);
        }
    }

    /// Once its present has opened.
    void CollectReward()
    {
        WaitForWindow(Window::Reward);
        Advance(2);
        Tap("Reward");
    }

    Texts Reports() { return support::ActionsOf(*this, "minigame"); }

    int coinsBefore = 0;
    Texts ends;

private:
    Object _listener;
};

TEST(RotatePuzzle, DragsTurnByTheStepsAndUprightMeansWithinTheLimit)
{
    // Round the centre at the origin: right of it, moving up turns anticlockwise; above it, moving right clockwise.
    EXPECT_FLOAT_EQ(TurnForDragStep({100, 0}, {0, 0}, {0, 10}), 0.7f);
    EXPECT_FLOAT_EQ(TurnForDragStep({0, 100}, {0, 0}, {10, 0}), -0.7f);
    EXPECT_FLOAT_EQ(TurnForDragStep({-100, 0}, {0, 0}, {0, 10}), -0.7f);
    // Ten units gave 0.7 above, so at that rate 1000 would give 70; a single step is capped at 15
    // in either direction.
    EXPECT_FLOAT_EQ(TurnForDragStep({100, 0}, {0, 0}, {0, 1000}), 15);
    EXPECT_FLOAT_EQ(TurnForDragStep({100, 0}, {0, 0}, {0, -1000}), -15);
    // The deviation is the shorter way round to a full turn: 360 - 350.5 = 9.5, and 190 is 170
    // away. Negative angles and more than one turn work too, as 725 is two turns and 5.
    EXPECT_FLOAT_EQ(DeviationFromUpright(350.5f), 9.5f);
    EXPECT_FLOAT_EQ(DeviationFromUpright(190), 170);
    EXPECT_FLOAT_EQ(DeviationFromUpright(-30), 30);
    EXPECT_FLOAT_EQ(DeviationFromUpright(725), 5);
}

TEST(RotatePuzzle, TheStoryOpensItThePlayerTurnsEveryPieceUprightAndIsPaidOnce)
{
    RotatePlayer player;
    player.OpenFromScenario(Lighthouse);
    player.WaitForWindow(Window::RotateMiniGame);
    player.Advance(0.5);
    player.ScreenshotsInEveryShape("rotate_tutorial_page");
    support::minigames::ReadTutorialPage(player);
    player.ScreenshotsInEveryShape("rotate_start");

    const auto& pieces = player.Puzzle().Pieces();
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(std::ranges::count_if(pieces, [](const auto& piece) { return !piece->DragAvailable(); }), 1)
        << "one piece is the anchor";
    EXPECT_EQ(std::ranges::count_if(pieces, [](const auto& piece) { return piece->IsComplete(); }), 1)
        << "only the anchor starts upright";

    player.TurnUpright(*pieces[0]);
    player.Advance(1.1);
    EXPECT_FALSE(pieces[0]->DragAvailable()) << "a piece let go upright is locked";
    player.TurnUpright(*pieces[1]);
    player.Advance(1.1);
    player.ScreenshotsInEveryShape("rotate_mid_game");

    player.TurnAllUpright();
    // The last piece locks within the wait inside TurnAllUpright, so the stage has already changed
    // here.
    EXPECT_EQ(player.Window().CurrentStage(), RotateWindowController::Stage::Ending);
    EXPECT_EQ(player.SavedState()->money.GetValue(), player.coinsBefore + LighthouseCoins)
        << "the reward is on disk as the picture comes together";
    player.WaitFor("RotateMiniGame/CompletePanel");
    player.Advance(2.5);
    player.ScreenshotsInEveryShape("rotate_completion");

    player.Tap("RotateMiniGame/CompletePanel");
    player.WaitForWindow(Window::Reward);
    EXPECT_FALSE(player.Find("RotateMiniGame")) << "the reward window opens over the world, the puzzle gone";
    player.Advance(2);
    player.ScreenshotsInEveryShape("rotate_reward");
    EXPECT_TRUE(player.ends.empty()) << "the scenario waits through the reward";

    player.CollectReward();
    player.WaitUntil([&] { return !player.ends.empty(); }, 20);
    EXPECT_EQ(player.ends, Texts{"play_rotate_lighthouse"});
    // The same sum as before the panel: collecting the reward shows what was already paid and adds
    // nothing.
    EXPECT_EQ(player.SavedState()->money.GetValue(), player.coinsBefore + LighthouseCoins);
    EXPECT_EQ(player.Reports(), (Texts{"show", "hide"}));
}

TEST(RotatePuzzle, AConfirmedSkipTurnsThePiecesHomeAndPaysNothing)
{
    RotatePlayer player;
    player.OpenFromScenario("rotate_palm_beach");
    player.WaitForWindow(Window::RotateMiniGame);
    support::minigames::ReadTutorialPage(player);
    player.Tap("RotateMiniGame/Skip");
    player.WaitForWindow(Window::SkipMiniGame);
    player.Tap("SkipMiniGame/Back");
    player.WaitForWindow(Window::RotateMiniGame);
    support::minigames::ReadTutorialPage(player);
    EXPECT_EQ(player.Window().CurrentStage(), RotateWindowController::Stage::Playing) << "going back plays on";

    player.Tap("RotateMiniGame/Skip");
    player.WaitForWindow(Window::SkipMiniGame);
    player.Tap("SkipMiniGame/Skip");
    player.WaitFor("RotateMiniGame/CompletePanel");
    // Measured as a deviation because an angle may settle just below a full turn: 359.8 counts as
    // 0.2, not as 359.8.
    for (const auto& piece : player.Puzzle().Pieces())
        EXPECT_LT(DeviationFromUpright(piece->GetNode().LocalEulerAngles().z), 0.5f) << "every piece turned home";
    player.Tap("RotateMiniGame/CompletePanel");
    player.WaitUntil([&] { return !player.ends.empty(); }, 20);
    EXPECT_FALSE(game::Views().IsShowing(Window::Reward));
    EXPECT_EQ(player.SavedState()->money.GetValue(), player.coinsBefore);
    // One skip stands for each time the question was opened, and the confirmation adds no entry of
    // its own.
    EXPECT_EQ(player.Reports(), (Texts{"show", "skip", "skip", "hide"})) << "the first question was answered back";
}

// The last piece locks while the skip question is open: the picture came together first, so it pays, and the skip
// that the player then confirms ends nothing a second time.
TEST(RotatePuzzle, TheFirstOfCompletionAndSkipEndsTheGameAndTheOtherDoesNothing)
{
    RotatePlayer player;
    player.OpenFromScenario(Lighthouse);
    player.WaitForWindow(Window::RotateMiniGame);
    support::minigames::ReadTutorialPage(player);
    const auto& pieces = player.Puzzle().Pieces();
    // Stops before the last piece. Writing index + 1 < size also avoids the wrap that size - 1
    // would make on an empty list, as the type is unsigned.
    for (std::size_t index = 0; index + 1 < pieces.size(); ++index)
        if (pieces[index]->DragAvailable()) {
            player.TurnUpright(*pieces[index]);
            player.Advance(1.1);
        }
    // No Advance follows: the piece has been let go but is not locked yet, so Skip can still be
    // tapped. Waiting here would end the game before the question opens.
    player.TurnUpright(*pieces.back());
    player.Tap("RotateMiniGame/Skip");
    player.WaitForWindow(Window::SkipMiniGame);
    // Time for the last piece to lock behind the open question, which completes the puzzle before
    // the skip is confirmed.
    player.Advance(1);
    player.Tap("SkipMiniGame/Skip");
    player.WaitFor("RotateMiniGame/CompletePanel");
    player.Tap("RotateMiniGame/CompletePanel");
    player.CollectReward();
    player.WaitUntil([&] { return !player.ends.empty(); }, 20);
    EXPECT_EQ(player.SavedState()->money.GetValue(), player.coinsBefore + LighthouseCoins);
    EXPECT_EQ(player.Reports(), (Texts{"show", "skip", "hide"}));
}

TEST(RotatePuzzle, AnUnknownGameIsLoggedPaysNothingAndTheStoryGoesOn)
{
    RotatePlayer player;
    // Announced before the scenario starts, since an error line that was not expected fails the
    // test.
    player.Errors().Expect("There is no rotate puzzle no_such_puzzle");
    player.OpenFromScenario("no_such_puzzle");
    // No window opens, so there is nothing to tap: the scenario has to end by itself.
    player.WaitUntil([&] { return !player.ends.empty(); }, 20);
    EXPECT_FALSE(game::Views().IsShowing(Window::RotateMiniGame));
    EXPECT_EQ(player.SavedState()->money.GetValue(), player.coinsBefore);
}

} // namespace
} // namespace game
