/*
 * Plays levels by pointer and checks how a level's tutorial guides the player, refuses other
 * gestures and gives control back. The steps are JSON fragments that LevelWith puts into a small
 * board, so a test picks which steps run and in what order; only the first level is reached from
 * the home screen with its own tutorial. A test waits for a step's text, makes the right or a
 * wrong gesture, and then reads the text, the moves left and the input state. Waits matter between
 * gestures, because bubbles and cascades take time to finish.
 */
#include "support/autoplay/level_files.h"
#include "tutorial_player.h"

namespace game {
namespace {

constexpr int HammerLevel = 7;
// Cells count along rows of nine: 22 is row 2, column 4, and 31 is row 3, column 4, straight next
// to it. Cells 29 and 30 are its neighbours in row 3.
constexpr int SwipeFrom = 22;
constexpr int SwipeTo = 31;
constexpr int HammerCell = 49;

// The numbers repeat SwipeFrom and SwipeTo, since the text cannot use the constants; change them
// together.
constexpr std::string_view Swipe = R"({"swipeFrom": 22, "swipeTo": 31, "highlightedIndexes": [22, 29, 30, 31],
    "bubbleLocaleId": "Booster_3_Hint", "personage": "talwyn", "bubblePosition": {"x": 0, "y": -900}})";

// Two steps that only point at something; the tests move on from them with a tap aside.
constexpr std::string_view Tour = R"(
    {"helper": true, "target": "movesCounter", "bubbleLocaleId": "LevelTutorial_Moves", "personage": "parrot",
     "bubblePosition": {"x": 1400, "y": 0}},
    {"helper": true, "target": "goalsPanel", "bubbleLocaleId": "LevelTutorial_Goals", "personage": "lemur",
     "bubblePosition": {"x": 1400, "y": -250}})";

// One step to arm the booster and one to use it. Cell 49 has to agree with HammerCell.
constexpr std::string_view Hammer = R"(
    {"boosterId": "BOOSTER_1", "bubbleLocaleId": "Booster_1_Desc", "personage": "crab", "bubblePosition": {"x": -1500, "y": -600}},
    {"boosterIndexes": [49], "bubbleLocaleId": "Booster_1_Hint", "bubblePosition": {"x": 0, "y": 500}})";

/// A board on which the swipe above makes a row.
std::shared_ptr<LevelData> LevelWith(std::string_view steps)
{
    // Lists 32 of the board's 72 cells, up to the last one the swipe needs. Swapping 22 with 31
    // brings the third 2 next to those at 29 and 30; entries not set below stay 0.
    std::vector<int> chips(SwipeTo + 1);
    chips[SwipeFrom] = chips[29] = chips[30] = 2;
    chips[SwipeTo] = 1;
    // Without steps the whole "tutorial" key is left out, which is not the same as an empty list.
    // Doubled braces come out of the formatting as single ones.
    const std::string tutorial = steps.empty() ? "" : fmt::format(R"("tutorial": {{"steps": [{}]}},)", steps);
    return support::ParseLevel(fmt::format(R"({{{} "fieldWidth": 9, "fieldHeight": 8, "MovesCount": 20, "chips": [{}],
        "goals": [{{"type": "COLOR", "color": 2, "count": 60}}], "colorsWeights": [1, 1, 1, 1, 1], "runes": [], "exits": [],
        "cells": [33, 33, 33, 33, 33, 33, 33, 33, 33], "generatorsData": []}})",
                                           tutorial, fmt::join(chips, ",")),
                               "tutorial level");
}

/// Unlocks the hammer without the window that gives it.
void ReachHammerLevel()
{
    User().SetMaxCompletedMatch3Level(HammerLevel);
}

/// The first level's cells, seven columns wide.
constexpr int FirstSwapFrom = 4, FirstSwapTo = 11, SecondSwapFrom = 29, SecondSwapTo = 30;

TEST(LevelTutorial, TheFirstLevelIsTaughtOnTheWayFromHomeToItsWin)
{
    TutorialPlayer player(0);
    player.Advance(player.StepSeconds);
    player.TapThrough("PlayButton/Play");
    player.WaitForPlay();

    // With seven columns, 4 to 11 goes to the same column of the next row, and 29 to 30 to the
    // next cell in one row.
    for (const auto& [from, to, saying] : {std::tuple(FirstSwapFrom, FirstSwapTo, "LevelTutorial_Swap"),
                                           std::tuple(SecondSwapFrom, SecondSwapTo, "LevelTutorial_SwapAgain")}) {
        // Waits for the text and not for a fixed time, as the cascade after the swap before it has
        // no set length.
        player.WaitUntil([&] { return player.Saying() == saying; });
        player.Advance(0.7);
        player.Swipe(from, to);
        player.WaitForRest();
    }
    for (const char* saying : {"LevelTutorial_Goals", "LevelTutorial_Moves"}) {
        player.WaitUntil([&] { return player.Saying() == saying; });
        player.Advance(0.7);
        player.TapAside();
    }
    player.WaitUntil([&] { return !player.Screen().TutorialStep(); });
    // Only the two swaps cost a move; the taps that dismissed the two pointers were free.
    EXPECT_EQ(player.Level().MovesCount(), player.Level().originMovesCount - 2);
    EXPECT_TRUE(player.Screen().mayQuit());
    EXPECT_TRUE(Views().IsInputEnabled());
    // Taken in mid-level, to be compared with the state after the win: the opening time must be
    // set here and zero there, and the stars must grow by one.
    const auto playing = player.SavedState();
    EXPECT_EQ(playing->completedTutorials, Texts{"welcome"});
    EXPECT_EQ(playing->levelAttempts, 1);
    EXPECT_NE(playing->openedLevelTime, 0);

    ASSERT_EQ(player.PlayToEnd(), LevelData::END_RESON::WIN);
    player.WaitForWindow(Window::CompleteLevelPopUp);
    // Taps the results along every half second. The limit of 20 ends the loop after about ten
    // seconds, so a screen that hangs fails in the wait below and does not loop for ever.
    for (int tap = 0; tap < 20 && !Views().IsShowing(Window::CompletedLevelMagicTime); ++tap) {
        player.TapAt({640, 300});
        player.Advance(0.5);
    }
    player.WaitForWindow(Window::CompletedLevelMagicTime);
    player.Advance(1);
    player.TapAt({640, 300});
    player.WaitForScene(Scene::World);

    const auto won = player.SavedState();
    EXPECT_EQ(won->MaxCompletedMatch3Level(), 1);
    EXPECT_EQ(won->stars.GetValue(), playing->stars.GetValue() + 1);
    EXPECT_EQ(won->openedLevelTime, 0);
    EXPECT_EQ(support::Reported(player, "level", "&action_type=(\\w+)"), (Texts{"start", "win"}));
    // The level's tutorial reports a show for each of its steps, two swaps and two pointers, hence
    // four in a row before the hide.
    EXPECT_EQ(player.Reports(),
              (Texts{"show welcome", "hide welcome", "show level_tutor_1", "show level_tutor_1", "show level_tutor_1",
                     "show level_tutor_1", "hide level_tutor_1", "hide level_tutor_2", "show first_quest"}))
        << "home again with its first star, the player is shown the way to the organiser";
}

TEST(LevelTutorial, LeadsThroughEveryKindOfStepAndAllowsNothingElse)
{
    TutorialPlayer player(1);
    player.StartLevel(LevelWith(fmt::format("{},{}", Tour, Swipe)));
    player.Advance(player.StepSeconds);
    EXPECT_EQ(player.Saying(), "LevelTutorial_Moves");
    // The level cannot be left while a step is up; the same call must turn true once the last step
    // has gone.
    EXPECT_FALSE(player.Screen().mayQuit());
    player.Photograph("moves");

    player.TapAside();
    player.Advance(player.StepSeconds);
    EXPECT_EQ(player.Saying(), "LevelTutorial_Goals");
    player.Photograph("goals");

    player.TapAside();
    player.Advance(0.7);
    player.Photograph("swipe");
    // The same two cells in the opposite direction. The swap would make the same row, yet the step
    // takes only its own direction, so the count must stay at 20.
    player.Swipe(SwipeTo, SwipeFrom);
    player.Advance(1);
    EXPECT_EQ(player.Level().MovesCount(), 20);

    player.Swipe(SwipeFrom, SwipeTo);
    player.WaitForRest();
    // Two frames for the overlay to go after the board has come to rest.
    player.Step(2);
    EXPECT_EQ(player.Level().MovesCount(), 19);
    EXPECT_FALSE(player.Find("Tutorial"));
    EXPECT_TRUE(player.Screen().mayQuit());
    EXPECT_TRUE(Views().IsInputEnabled());
    // Three steps give three shows, but a single hide at the end.
    EXPECT_EQ(player.Reports(),
              (Texts{"show level_tutor_2", "show level_tutor_2", "show level_tutor_2", "hide level_tutor_2"}));
}

TEST(LevelTutorial, TeachesABoosterForFree)
{
    TutorialPlayer player(1);
    ReachHammerLevel();
    // Read before the lesson, so the last check can show that the hammer used in it was not taken
    // from the player's stock.
    const int stock = User().FindBooster(GamefieldBoosterType::BOOSTER_1)->Value();
    player.StartLevel(LevelWith(Hammer));
    player.Advance(player.StepSeconds);
    EXPECT_TRUE(player.Find("Tutorial/Arrow") && player.Find("Tutorial/BoosterCard"));
    player.Photograph("arm");

    // Unlike the pointers of the tour, a step that wants a booster armed does not end with a tap
    // aside.
    player.TapAside();
    EXPECT_EQ(player.Saying(), "Booster_1_Desc");
    player.TapThrough("Match3BoostersPanel/Booster1");
    player.Advance(1);
    EXPECT_EQ(player.Saying(), "Booster_1_Hint");
    player.Photograph("use");

    // Neither disarming nor another cell leads out of the step.
    player.TapThrough("Match3BoostersPanel/Booster1");
    player.TapCell(0);
    player.Advance(1);
    EXPECT_EQ(player.Saying(), "Booster_1_Hint");

    player.TapCell(HammerCell);
    player.WaitUntil([&] { return !player.Screen().TutorialStep(); });
    // The booster counts as used in the level even though the stock has not changed.
    EXPECT_EQ(player.Level().UsedBoosters, std::vector{GamefieldBoosterType::BOOSTER_1});
    EXPECT_EQ(User().FindBooster(GamefieldBoosterType::BOOSTER_1)->Value(), stock);
    EXPECT_TRUE(Views().IsInputEnabled());
}

TEST(LevelTutorial, ADragThatEndsOffTheBoosterLeavesTheLessonAsATapAsideDoes)
{
    // A press on a button, or on the armed one, and a release over the board.
    for (const auto [dragged, isArmed] : {std::pair("Booster1", false), {"Booster2", false}, {"Booster1", true}}) {
        SCOPED_TRACE(fmt::format("{}{}", dragged, isArmed ? ", armed" : ""));
        TutorialPlayer player(1);
        ReachHammerLevel();
        // One case drags from the second booster's button, and the closing check wants that button
        // to be tappable.
        User().FindBooster(GamefieldBoosterType::BOOSTER_2)->SetValue(3);
        player.StartLevel(LevelWith(Hammer));
        player.Advance(player.StepSeconds);
        if (isArmed)
            player.TapThrough("Match3BoostersPanel/Booster1");
        // Read after any arming, so it is the text of the step in force, and the drag must leave
        // it unchanged.
        const std::string saying = player.Saying();

        const Vec2 button =
            player.ToScreen(player.Require(fmt::format("Match3BoostersPanel/{}", dragged)).WorldRect().Center());
        // Pressed at the middle of the button and released over cell 0, which is not the hammer's
        // target.
        player.Drag(button, player.PixelOf(0));
        player.Advance(1);
        EXPECT_EQ(player.Saying(), saying);
        EXPECT_EQ(player.Level().MovesCount(), 20);

        // The drag must not have armed anything, so the first two cases still need this tap. In
        // the armed case it would be a second press on an armed booster.
        if (!isArmed)
            player.TapThrough("Match3BoostersPanel/Booster1");
        player.Advance(1);
        player.TapCell(HammerCell);
        player.WaitUntil([&] { return !player.Screen().TutorialStep(); });
        player.Advance(1);
        // A drag cut short could leave input blocked after the lesson, so another booster and the
        // settings are tried as well.
        EXPECT_TRUE(Views().IsInputEnabled());
        EXPECT_TRUE(player.CanTap("Match3BoostersPanel/Booster2") && player.CanTap("Match3SettingsPanel/Gear"));
    }
}

TEST(LevelTutorial, StepsAsideForAWindowOverTheBoardAndComesBackOnceItHasClosed)
{
    TutorialPlayer player(1);
    player.StartLevel(LevelWith(fmt::format("{},{}", Tour, Swipe)));
    player.Advance(player.StepSeconds);
    EXPECT_EQ(player.Saying(), "LevelTutorial_Moves");

    // Such as one that waited in the queue while the level began.
    Views().Show(Window::Bank);
    player.TapWhenReady("Bank/Close");
    player.WaitForNoWindow();
    player.Advance(player.StepSeconds);
    // The step that was interrupted comes back; closing the window does not count as finishing it.
    EXPECT_EQ(player.Saying(), "LevelTutorial_Moves");

    player.TapAside();
    player.Advance(player.StepSeconds);
    EXPECT_EQ(player.Saying(), "LevelTutorial_Goals");
    player.TapAside();
    player.Advance(0.7);
    player.Swipe(SwipeFrom, SwipeTo);
    player.WaitForRest();
    player.Step(2);
    EXPECT_FALSE(player.Screen().TutorialStep());
    EXPECT_TRUE(Views().IsInputEnabled());
}

TEST(LevelTutorial, StartsAfreshAtARestart)
{
    TutorialPlayer player(1);
    // The swipe comes first here, so seeing its text after the restart proves that the tutorial
    // began at its first step.
    player.StartLevel(LevelWith(fmt::format("{},{}", Swipe, Tour)));
    player.Advance(1);
    player.Screen().Restart();
    // No time passes before this check: the overlay must be gone when Restart returns.
    EXPECT_FALSE(player.Find("Tutorial"));

    player.WaitForPlay();
    player.WaitUntil([&] { return player.Saying() == "Booster_3_Hint"; });
    player.Swipe(SwipeFrom, SwipeTo);
    player.WaitForRest();
    player.Advance(1);
    // The swipe must lead on to the tour, so the steps after the first also run again.
    EXPECT_EQ(player.Saying(), "LevelTutorial_Moves");
}

TEST(BoosterHint, DimsAllButTheButtonAndTheCellsUntilItIsDisarmed)
{
    TutorialPlayer player(1);
    ReachHammerLevel();
    User().FindBooster(GamefieldBoosterType::BOOSTER_1)->SetValue(3);
    // The level has no tutorial, so the dimming measured here comes from arming the booster alone.
    player.StartLevel(LevelWith(""));
    player.Advance(1);
    const Vec2 button = player.ToScreen(player.Require("Match3BoostersPanel/Booster1").Position());
    const Vec2 otherButton = player.ToScreen(player.Require("Match3BoostersPanel/Booster2").Position());
    // Three readings in one vector: x at the hammer's button, y at a cell of the board, z at
    // another booster's button.
    const auto brightness = [&] {
        return glm::ivec3(player.BrightnessAt(button), player.BrightnessAt(player.PixelOf(SwipeTo)),
                          player.BrightnessAt(otherButton));
    };
    const glm::ivec3 before = brightness();

    player.Tap("Match3BoostersPanel/Booster1");
    player.Advance(1);
    const glm::ivec3 armed = brightness();
    EXPECT_NEAR(armed.x, before.x, 20);
    EXPECT_NEAR(armed.y, before.y, 20);
    // What is not needed falls to 35 percent: a brightness of 200 must end between 60 and 80. The
    // button and the cell may differ by at most 20.
    EXPECT_NEAR(armed.z, before.z * 0.35, 10);
    player.Photograph("hint");

    player.Tap("Match3BoostersPanel/Booster1");
    // Pressing the armed booster again disarms it, and the overlay goes without any wait.
    EXPECT_FALSE(player.Find("Tutorial"));
    EXPECT_TRUE(Views().IsInputEnabled());
}

} // namespace
} // namespace game
