/*
 * Plays a level to its end by a win, a loss or a quit, and checks what the player gains or pays
 * for it. Each test builds its own LevelPlayer, at home with 2000 coins and 24 completed levels,
 * then arranges the last move and follows the windows that come up. Results are read from three
 * places: the live User() with its view values, the saved state, and the events that the
 * statistics server has recorded. A helper that returns with a window open leaves the test to go
 * on from that window.
 */
#include "core/number_format.h"
#include "engine/assets/localization.h"
#include "gui/loader/loader_controller.h"
#include "level_player.h"
#include "model/config/reward_items.h"
#include "support/autoplay/level_files.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using END_RESON = LevelData::END_RESON;

// Needs a level in play. Returns while the win window is open, before the bonus turn has been
// waited for.
void WinWithNextMove(LevelPlayer& player)
{
    player.ArrangeEnd(true);
    player.MakeMove();
    player.WaitForWindow(Window::CompleteLevelPopUp);
}

// Reads the running level's reward, so it can be called only while that level has a win reward
// with money in it. The value grows during the bonus turn.
int CoinsWon()
{
    return User().LevelData->winReward->GetReward<MoneyRewardItem>()->reward.Value();
}

TEST(LevelEnd, AWinIsPaidWithItsBonusTurnAndLeadsHomeOnce)
{
    LevelPlayer player;
    player.EnterLevel();
    player.Level().SetMovesCount(4);
    WinWithNextMove(player);
    player.ScreenshotsInEveryShape("CompleteLevelPopUp");
    // The plain reward is in the save as soon as the win window shows: 2000 + 50 = 2050. The coins
    // of the bonus turn come on top later.
    EXPECT_EQ(player.SavedState()->money.GetValue(), LevelPlayer::Coins + 50);

    player.WaitUntil([] { return CoinsWon() > 50; });
    player.Advance(1);
    player.ScreenshotsInEveryShape("BonusTurn");
    player.WaitUntil([] { return Views().IsShowing(Window::CompletedLevelMagicTime); }, 120);
    // The field is reset as it is taken down, while the goals panel still moves away.
    ASSERT_TRUE(Views().IsShowing(UiPanel::Match3GoalsPanel));
    player.Advance(0.1);
    EXPECT_EQ(player.TextOf("Match3GoalsPanel/FewMoves"), "0");
    player.Advance(0.9);
    player.ScreenshotsInEveryShape("CompletedLevelMagicTime");
    // The bonus turn's yield is not fixed here, so the amount is taken once and the later checks
    // are measured against it.
    const int coins = CoinsWon();
    EXPECT_EQ(player.TextOf("CompletedLevelMagicTime/Amount"), FormatAmount(coins));
    // The view values lag behind on purpose of the flights: the counters still show 2000 coins and
    // no star until the reward is collected.
    EXPECT_EQ(User().money.GetViewValue(), LevelPlayer::Coins);
    EXPECT_EQ(User().stars.GetViewValue(), 0);

    int returns = 0;
    // Connected before the tap, so that a loader shown too early or twice is counted as well.
    Hub().LoaderController().Showing.Connect([&] { ++returns; });
    player.Tap("CompletedLevelMagicTime");
    player.Advance(1.2);
    EXPECT_EQ(returns, 0) << "the curtains wait for the flights";
    player.WaitForScene(Scene::World);

    EXPECT_EQ(User().money.GetViewValue(), LevelPlayer::Coins + coins);
    EXPECT_EQ(User().stars.GetViewValue(), 1);
    const auto saved = player.SavedState();
    EXPECT_EQ(saved->MaxCompletedMatch3Level(), LevelPlayer::Completed + 1);
    EXPECT_EQ(saved->money.GetValue(), LevelPlayer::Coins + coins);
    EXPECT_EQ(saved->stars.GetValue(), 1);
    // A win leaves all five lives, and an opened level time of 0 means that no level is left open
    // in the save.
    EXPECT_EQ(saved->life.Value, 5);
    EXPECT_EQ(saved->openedLevelTime, 0);
    EXPECT_EQ(player.LevelEvents(), (Texts{"start", "win"}));
    EXPECT_EQ(player.ActionsOf("pre_start"), (Texts{"show", "play", "hide"}));
    EXPECT_EQ(returns, 1);
}

/// A board of two rows and one move, the rocket at the end of the bottom row. Four special chips, one of each kind,
/// wait in the top row for the bonus turn: 5 coins for the pinwheel, 2 for the bomb, 1 each for the rocket and the
/// dart. On so small a board the bonus turn is over before their coins land.
std::shared_ptr<LevelData> LastMoveWithSpecialChipsLeft()
{
    constexpr int Width = 9;
    constexpr int Height = 2;
    std::vector<ChipWord> chips(Width * Height, 0);
    const auto place = [&](int index, SPEC_TYPE type) { chips[index] = GameFieldChipData::Special(type).ToWord(); };
    place(1, SPEC_TYPE::BOMB);
    place(3, SPEC_TYPE::LINEAR_BOMB);
    place(5, SPEC_TYPE::MULTI);
    place(7, SPEC_TYPE::FLY);
    place(Width * Height - 1, SPEC_TYPE::LINEAR_BOMB);
    // The goal of 300 is far more than the 18 cells hold, so the test relies on ArrangeEnd for its
    // win. Doubled braces are literal ones to fmt; {0}, {1} and {2} are the width, the height and
    // the chips.
    return support::ParseLevel(
        fmt::format(R"({{"fieldWidth": {0}, "fieldHeight": {1}, "MovesCount": 1, "colorsWeights": [1, 1, 1, 1, 1],
            "goals": [{{"type": "COLOR", "color": 1, "count": 300}}], "cells": [], "chips": [{2}],
            "runes": [], "exits": [], "generatorsData": []}})",
                    Width, Height, fmt::join(chips, ",")),
        "last_move");
}

TEST(LevelEnd, SpecialChipsLeftByTheLastMovePayTheirCoinsThoughTheBonusTurnEndsFirst)
{
    // The four chips of the top row pay 9 together. The rocket in the bottom row is spent by the
    // winning swipe and is not counted.
    constexpr int BonusCoins = 5 + 2 + 1 + 1;
    LevelPlayer player;
    player.StartLevel(LastMoveWithSpecialChipsLeft());
    player.ArrangeEnd(true);
    // The last of 18 chips has index 17, and its left neighbour in the same row is 16. The swipe
    // uses up the single move, so the extra coins can be put down to the chips.
    const int rocket = int(player.Field().chips.size()) - 1;
    player.Swipe(rocket, rocket - 1);
    player.WaitForWindow(Window::CompleteLevelPopUp);
    player.WaitUntil([] { return Views().IsShowing(Window::CompletedLevelMagicTime); }, 120);
    EXPECT_EQ(CoinsWon(), 50 + BonusCoins);

    // Nothing comes later on top.
    player.Advance(5);
    // The same sum after five more seconds shows that no chip is paid twice: 50 + 9 = 59.
    EXPECT_EQ(CoinsWon(), 50 + BonusCoins);
    EXPECT_EQ(player.TextOf("CompletedLevelMagicTime/Amount"), FormatAmount(50 + BonusCoins));
    player.Tap("CompletedLevelMagicTime");
    player.WaitForScene(Scene::World);
    EXPECT_EQ(player.SavedState()->money.GetValue(), LevelPlayer::Coins + 50 + BonusCoins);
}

TEST(LevelEnd, HastyTapsForfeitTheBonusTurnButNotTheReward)
{
    // The level is marked as hard, which is why the reward below is 100 and not the 50 of the
    // other tests.
    LevelPlayer player({}, true);
    player.EnterLevel();
    WinWithNextMove(player);
    // Twenty taps at 0.05 seconds apart cover one second from the moment the win window opens.
    for (int i = 0; i < 20; ++i) {
        player.TapAt({640, 300});
        player.Advance(0.05);
    }
    player.WaitForScene(Scene::World);

    // Exactly 2000 + 100: the full reward of the hard level, with nothing from a bonus turn.
    EXPECT_EQ(User().money.GetViewValue(), LevelPlayer::Coins + 100);
    EXPECT_EQ(player.SavedState()->money.GetValue(), LevelPlayer::Coins + 100);
    EXPECT_EQ(User().stars.GetViewValue(), 1);
    EXPECT_FALSE(Views().IsShowingAnyWindow());
}

TEST(LevelEnd, MovesAreBoughtAtRisingPricesAndGivingUpCostsALife)
{
    LevelPlayer player;
    player.EnterLevel();
    player.RunOutOfMoves();
    // Only the end of the label is compared, since the price closes it whatever words come before.
    EXPECT_TRUE(player.TextOf("BuyMoves/Label").ends_with(" 450"));
    player.Tap("BuyMoves");
    player.WaitForNoWindow();
    EXPECT_EQ(player.TextOf("Match3GoalsPanel/FewMoves"), "5");
    EXPECT_EQ(player.SavedState()->money.GetValue(), LevelPlayer::Coins - 450);

    // Plays out the five bought moves, so that the second offer comes up at its higher price. The
    // purse still holds 1550, enough for the 700.
    EXPECT_EQ(player.PlayToEnd(), END_RESON::LOSE);
    player.WaitForWindow(Window::LevelPreFailed);
    player.ScreenshotsInEveryShape("LevelPreFailed");
    EXPECT_TRUE(player.TextOf("BuyMoves/Label").ends_with(" 700"));
    // The language changes while the window is open, so the label has to be renewed in place.
    // English is set again before the test goes on.
    engine::Localization::Current().SetLanguage("Russian");
    EXPECT_TRUE(player.TextOf("BuyMoves/Label").starts_with("Добавить <")) << "the offer follows the language";
    engine::Localization::Current().SetLanguage("English");
    player.TapInto("GiveUp", Window::LevelFailed);
    player.ScreenshotsInEveryShape("LevelFailed");
    EXPECT_EQ(player.TextOf("LevelFailed/Goals/Count"), "80");

    player.Play();
    EXPECT_EQ(player.TextOf("Match3GoalsPanel/Moves"), "20");
    const auto saved = player.SavedState();
    // One life is gone for the loss, and none for the replay that has begun. The purchase of moves
    // is no level event either, hence start, lose, start.
    EXPECT_EQ(saved->life.Value, 4);
    EXPECT_EQ(saved->levelAttempts, 2);
    EXPECT_EQ(saved->MaxCompletedMatch3Level(), LevelPlayer::Completed);
    EXPECT_EQ(player.LevelEvents(), (Texts{"start", "lose", "start"}));
    EXPECT_EQ(player.ActionsOf("pre_lose"), (Texts{"show", "buy_moves", "hide", "show", "hide"}));
}

TEST(LevelEnd, AReplayWithoutLivesSpendsNoBooster)
{
    // The loss takes this last life, so the replay has none to start with.
    LevelPlayer player([] { User().life.Value = 1; });
    player.EnterLevel();
    player.RunOutOfMoves();
    player.TapInto("LevelPreFailed/Close", Window::LevelFailed);
    // The booster is picked before play is refused. Its count must stay at three, and no second
    // start may be reported.
    player.Tap("LevelFailed/Booster2");
    player.TapInto("LevelFailed/Play", Window::LivesRestore);

    const auto saved = player.SavedState();
    EXPECT_EQ(saved->life.Value, 0);
    EXPECT_EQ(saved->FindBooster(StartBoosterType::BOOSTER_2)->Value(), 3);
    EXPECT_EQ(player.LevelEvents(), (Texts{"start", "lose"}));
}

/// A player who cannot afford more moves.
void EmptyPurse()
{
    // Runs as the `prepare` of LevelPlayer, after the usual 2000 coins were set, and so overrides
    // them.
    User().money.hard.SetValue(0);
}

TEST(LevelEnd, EitherOfferComesBackFromTheBankAndStillCostsALife)
{
    LevelPlayer player(EmptyPurse);
    player.EnterLevel();
    player.RunOutOfMoves();
    // With no coins the offer leads to the bank. Closing the bank must bring back the window it
    // was opened from: the loss offer here, the quit window further down.
    player.TapInto("BuyMoves", Window::Bank);
    player.TapInto("Bank/Close", Window::LevelPreFailed);
    player.TapInto("GiveUp", Window::LevelFailed);
    player.Play();

    player.OpenQuitWindow();
    player.ScreenshotsInEveryShape("QuitLevel");
    player.TapInto("BuyMoves", Window::Bank);
    player.TapInto("Bank/Close", Window::QuitLevel);
    player.TapInto("GiveUp", Window::LevelFailed);
    player.Tap("LevelFailed/Close");
    player.WaitForScene(Scene::World);

    // Two lives of five are gone: one for the loss, one for the quit of the replay.
    EXPECT_EQ(User().life.Value, 3);
    EXPECT_EQ(player.LevelEvents(), (Texts{"start", "lose", "start", "quit"}));
}

TEST(LevelEnd, EscapeOpensThePauseAndLeavesItAgain)
{
    LevelPlayer player;
    player.EnterLevel();
    // The key is pressed once the gear can be tapped, when the level takes input.
    player.WaitUntil([&] { return player.CanTap("Match3SettingsPanel/Gear"); });
    player.PressKey(engine::Key::Escape);
    player.WaitForWindow(Window::QuitLevel);
    player.WaitUntil([&] { return player.CanTap("KeepPlaying"); });
    player.PressKey(engine::Key::Escape);
    player.WaitForNoWindow();
    EXPECT_EQ(Views().CurrentScene(), Scene::Match3);
    EXPECT_EQ(player.LevelEvents(), (Texts{"start"}));
}

TEST(LevelEnd, TheOfferComesBackFromTheBankThoughTheCoinsPanelHadAskedForItFirst)
{
    LevelPlayer player(EmptyPurse);
    player.EnterLevel();
    player.RunOutOfMoves();
    // A plain Tap, which does not wait for the bank: the offer's button asks for the same window
    // right after it.
    player.Tap("CurrencyPanel/Plus");
    player.TapInto("BuyMoves", Window::Bank);
    player.TapInto("Bank/Close", Window::LevelPreFailed);
}

/// Sets off the level's last move, and opens the quit window while its chips still fall. A win comes long after its
/// move, for the move sets off the pinwheel of the start booster.
void QuitDuringLastMove(LevelPlayer& player, bool win)
{
    if (win) {
        player.OpenStartWindow();
        player.Tap("Boosters/Booster3");
        player.Play();
        // A cell may hold no chip, so the pointer is tested before its type is read.
        const auto pinwheel = std::ranges::find_if(
            player.Field().chips, [](const auto& chip) { return chip && chip->type == SPEC_TYPE::MULTI; });
        // The ASSERT macros return from the function they stand in, so this helper must stay void.
        ASSERT_NE(pinwheel, player.Field().chips.end());
        const int index = int(pinwheel - player.Field().chips.begin());
        player.ArrangeEnd(true);
        // The board is 12 cells wide. A chip in the first column has no left neighbour and goes
        // right, as 24 to 25; others go left, as 29 to 28.
        player.Swipe(index, index % 12 == 0 ? index + 1 : index - 1);
    } else {
        player.EnterLevel();
        player.Level().SetMovesCount(1);
        player.MakeMove();
    }
    player.TapWhenReady("Match3SettingsPanel/Gear");
    player.TapInto("Match3SettingsPanel/Quit", Window::QuitLevel);
    // Waits until the window has nearly grown to full size as well, so that the next tap meets a
    // button that hardly moves.
    player.WaitUntil(
        [&] { return player.CanTap("GiveUp") && player.Require("QuitLevel/Frame").LocalScale().x > 0.9f; });
    // The tests that follow mean nothing once the chips are at rest, for the level's end would be
    // decided before the quit.
    ASSERT_FALSE(player.Logic().isResting());
}

TEST(QuitInACascade, GivingUpEndsTheLevelOnce)
{
    LevelPlayer player;
    QuitDuringLastMove(player, false);
    player.TapInto("GiveUp", Window::LevelFailed);
    player.Tap("LevelFailed/Close");
    player.WaitForScene(Scene::World);

    EXPECT_EQ(player.LevelEvents(), (Texts{"start", "quit"}));
    EXPECT_FALSE(Views().IsShowingAnyWindow());
    // The save is read after the engine has quit, so a life charged on the way out would show as
    // well.
    player.GetEngine().Quit();
    const auto saved = player.SavedState();
    EXPECT_EQ(saved->life.Value, 4);
    EXPECT_EQ(saved->openedLevelTime, 0);
}

TEST(QuitInACascade, ALossBehindTheBankDoesNotOutliveTheGiveUp)
{
    LevelPlayer player(EmptyPurse);
    QuitDuringLastMove(player, false);
    player.TapInto("BuyMoves", Window::Bank);
    // Ten seconds let the chips settle and the loss come about while the bank covers the quit
    // window.
    player.Advance(10);
    player.TapInto("Bank/Close", Window::QuitLevel);
    player.TapInto("GiveUp", Window::LevelFailed);
    player.Play();

    EXPECT_FALSE(Views().IsShowingAnyWindow());
    // The loss and the give-up fall on one attempt, so a single life is paid: 4, not 3.
    EXPECT_EQ(player.SavedState()->life.Value, 4);
}

TEST(QuitInACascade, ALossReplacesTheQuitWindow)
{
    LevelPlayer player;
    QuitDuringLastMove(player, false);
    // Nothing is tapped here: the loss itself must replace the quit window, and it is reported as
    // a loss, not as a quit.
    player.WaitForWindow(Window::LevelPreFailed);
    player.TapInto("GiveUp", Window::LevelFailed);

    EXPECT_EQ(User().life.Value, 4);
    EXPECT_EQ(player.LevelEvents(), (Texts{"start", "lose"}));
}

TEST(QuitInACascade, AWinCostsNoLife)
{
    LevelPlayer player;
    QuitDuringLastMove(player, true);
    // The last move has already won, so giving up leads to the win window, with all lives kept and
    // level 25 completed.
    player.TapInto("GiveUp", Window::CompleteLevelPopUp);

    const auto saved = player.SavedState();
    EXPECT_EQ(saved->life.Value, 5);
    EXPECT_EQ(saved->MaxCompletedMatch3Level(), LevelPlayer::Completed + 1);
}

TEST(LevelEnd, ThePlainWinWindowShowsTheMoneyAndLeadsHome)
{
    LevelPlayer player;
    player.EnterLevel();
    // The window is opened directly, without a win, so the test supplies the reward it shows.
    player.Level().winReward = std::make_shared<RewardModel>();
    player.Level().winReward->rewards = {std::make_shared<MoneyRewardItem>(50)};
    player.Open(Window::LevelComplete);
    player.ScreenshotsInEveryShape("LevelComplete");
    EXPECT_EQ(player.TextOf("LevelComplete/Reward"), "50<size=70%><sprite=0>");
    player.Tap("LevelComplete/Continue");
    player.WaitForScene(Scene::World);
}

} // namespace
} // namespace game
