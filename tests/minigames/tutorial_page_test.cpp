// The page on how to play that covers a game as it opens, and the guided steps of the first rotate puzzle, which wait
// for the page to go.
#include "core/game_controller.h"
#include "engine/scene/node.h"
#include "gui/view_manager.h"
#include "meta/story/tutorial/tutorial_controller.h"
#include "minigames/rotate/rotate_controller.h"
#include "minigames/rotate/rotate_minigame_piece.h"
#include "minigames/rotate/rotate_window_controller.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "sandbox/local_server.h"
#include "support/game/game_driver.h"
#include "support/game/minigame_play.h"
#include "support/game/reported_statistics.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* FirstRotate = "first_rotate";
constexpr const char* Page = "RotateMiniGame/HowToPlay";

/// A player whose first rotate puzzle is still to come.
class NewToRotating : public support::GameDriver {
public:
    NewToRotating() : GameDriver({.prepare = [] { std::erase(User().completedTutorials, FirstRotate); }})
    {
        Sandbox().Server().StartRecording();
        StartToHome();
    }

    RotateController& Puzzle() { return *Views().Get<RotateWindowController>(Window::RotateMiniGame)->Puzzle(); }
    TutorialController& Guide() { return Game().TutorialController(); }
};

TEST(MiniGameTutorialPage, OneTapSendsClickThenHideAndThePageIsGoneForThatGame)
{
    NewToRotating player;
    player.Open(Window::RotateMiniGame, std::string("rotate_palm_beach"));
    player.Advance(0.5);
    ASSERT_TRUE(player.Find(Page));
    EXPECT_FALSE(player.CanTap("RotateMiniGame/Skip")) << "the page covers the game";

    player.Tap(Page);
    player.Step();
    player.TapAt({640, 360});
    player.WaitUntil([&] { return !player.Find(Page); }, 3);
    player.Advance(0.5);
    EXPECT_TRUE(player.CanTap("RotateMiniGame/Skip"));
    EXPECT_EQ(support::ActionsOf(player, "minigame_tutorial"), (Texts{"show", "click", "hide"}))
        << "a second tap during the fade changes nothing";
}

TEST(MiniGameTutorialPage, TheFirstRotatePuzzleGuidesAfterThePageAndOnlyTheFirstTime)
{
    NewToRotating player;
    player.Open(Window::RotateMiniGame, std::string("rotate_palm_beach"));
    player.Advance(1);
    ASSERT_TRUE(player.Guide().IsTutorialActive()) << "the guide starts with the window";
    EXPECT_FALSE(player.Find("Tutorial/Hand")) << "but points at nothing while the page covers the game";

    support::minigames::ReadTutorialPage(player);
    player.Advance(1.5);
    player.ScreenshotsInEveryShape("rotate_first_guide");
    ASSERT_TRUE(player.Guide().CurrentStep());
    EXPECT_FALSE(player.Guide().CurrentStep()->highlights.empty()) << "it points at a piece now";

    // The player may turn any piece; the guide goes with the first turn of the one that it points at.
    RotateMinigamePiece& pointed = *player.Puzzle().GetPieceByIndex(4);
    support::minigames::TurnUpright(player, pointed);
    player.Advance(1.1);
    EXPECT_FALSE(player.Guide().IsTutorialActive());
    EXPECT_TRUE(Contains(User().completedTutorials, std::string(FirstRotate)));
    EXPECT_FALSE(pointed.DragAvailable()) << "the piece was turned and locked as any other";

    support::minigames::SolveRotatePuzzle(player);
    support::minigames::FinishMiniGame(player, Window::RotateMiniGame);

    // The second game has its page, but no guide.
    player.Open(Window::RotateMiniGame, std::string("rotate_lighthouse"));
    player.Advance(1);
    EXPECT_TRUE(player.Find(Page));
    EXPECT_FALSE(player.Guide().IsTutorialActive());
}

} // namespace
} // namespace game
