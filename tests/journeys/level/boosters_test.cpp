/*
 * Takes boosters through their whole life: chosen before a level, armed on the field, bought when
 * they run out, free while an endless timer runs, and locked or announced by progress. A test
 * builds a LevelPlayer, often with a lambda that prepares the user or config, then drives the
 * windows by taps. Results are read from several sides: chips on the board, labels on the buttons,
 * the saved state and the reported events. Start and field boosters share numbers but keep
 * separate counts, so the enum type passed to FindBooster decides which is meant.
 */
#include "gamefield/view/hud/booster_presenter.h"
#include "level_player.h"
#include "services/clock/server_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// This is index 53, row 4 and column 5 counted from zero with twelve cells to a row. The swipe
// below goes from here to the next index, 54.
constexpr int CentreCell = 4 * 12 + 5;

// Entries without a chip are null and have to be skipped before the type is read.
int CountOf(LevelPlayer& player, SPEC_TYPE type)
{
    return int(
        std::ranges::count_if(player.Field().chips, [=](const auto& chip) { return chip && chip->type == type; }));
}

bool IsChosen(LevelPlayer& player, std::string_view booster)
{
    return player.Require(booster).Require<BoosterPresenter>().IsSelected();
}

// EndlessTimer holds the moment of expiry in server milliseconds, not a duration: 1800 seconds
// adds 1,800,000 to the current server time. The product is computed as int before it is widened,
// so keep the argument below about two million seconds.
std::int64_t InSeconds(int seconds)
{
    return ServerController::GetServerTimeInMilliseconds().ServerTime + seconds * 1000;
}

TEST(StartBoosters, EachPutsItsChipsOnTheBoardAndIsPaidOnce)
{
    // Booster number, the chip it places and how many of them.
    const std::tuple<int, SPEC_TYPE, int> boosters[] = {
        {1, SPEC_TYPE::LINEAR_BOMB, 2}, {2, SPEC_TYPE::BOMB, 2}, {3, SPEC_TYPE::MULTI, 1}};
    LevelPlayer player;
    player.OpenStartWindow();
    // The first round picks its booster in the start window, the later ones in the LevelFailed
    // window that giving up leads to. The same node path works in both, and the reported events
    // tell them apart as pre_start and after_lose.
    for (const auto& [number, chip, count] : boosters) {
        SCOPED_TRACE(number);
        player.Tap(fmt::format("Boosters/Booster{}", number));
        player.Play();
        // Looking at all three chip types also proves that the previous round's booster was not
        // carried over: in round 2 the board has two BOMB chips and none of the other two types.
        for (const auto& [otherNumber, otherChip, otherCount] : boosters)
            EXPECT_EQ(CountOf(player, otherChip), otherNumber == number ? count : 0);
        // The stock starts at 3, so a single use leaves 2.
        EXPECT_EQ(player.SavedState()->FindBooster(StartBoosterType(number))->Value(), 2);
        player.OpenQuitWindow();
        player.TapInto("GiveUp", Window::LevelFailed);
    }
    // The group captures everything between str1= and &str5, so one string checks the place, the
    // booster and its state together.
    EXPECT_EQ(support::Reported(player, "actions", "action=booster_click.*&str1=(.*)&str5"),
              (Texts{"pre_start&str2=BOOSTER_1&str3=unlocked&str4=chosen",
                     "after_lose&str2=BOOSTER_2&str3=unlocked&str4=chosen",
                     "after_lose&str2=BOOSTER_3&str3=unlocked&str4=chosen"}));
}

TEST(StartBoosters, OneThatHasRunOutIsBoughtAndTheChoiceSurvives)
{
    LevelPlayer player([] { User().FindBooster(StartBoosterType::BOOSTER_2)->SetValue(0); }, true);
    player.OpenStartWindow();
    player.Tap("Booster1");
    player.Advance(0.3);
    player.ScreenshotsInEveryShape("StartMatch3Level.hard");
    // With a count of 0 the tap opens the purchase window. Buying returns to the start window with
    // 0 + 3 = 3 in stock and 750 coins less, and Booster1, chosen before the detour, must still be
    // chosen.
    player.TapInto("Booster2", Window::BoosterPurchase);
    player.ScreenshotsInEveryShape("BoosterPurchase");
    player.TapInto("BoosterPurchase/Buy", Window::StartMatch3Level);

    EXPECT_TRUE(IsChosen(player, "Booster1"));
    EXPECT_EQ(player.TextOf("Booster2/Count"), "3");
    const auto saved = player.SavedState();
    EXPECT_EQ(saved->FindBooster(StartBoosterType::BOOSTER_2)->Value(), 3);
    EXPECT_EQ(saved->money.GetValue(), LevelPlayer::Coins - 750);
    EXPECT_EQ(player.ActionsOf("buy_boosters"), (Texts{"show", "buy", "hide"}));
}

TEST(StartBoosters, AnEndlessOneIsFreeAndAVideoAddsAnother)
{
    LevelPlayer player([] {
        Config().ADConfig.AdAvailable = true;
        User().FindBooster(StartBoosterType::BOOSTER_3)->EndlessTimer = InSeconds(1800);
    });
    player.OpenStartWindow();
    player.Tap("Booster3");
    player.Advance(0.5);
    player.ScreenshotsInEveryShape("StartMatch3Level.video");
    EXPECT_TRUE(IsChosen(player, "Booster3"));
    // Watching the video starts the level by itself, which is why WaitForPlay stands here in place
    // of Play.
    player.Tap("Frame/Video");
    player.WaitForPlay();

    // One MULTI comes from the endless Booster3 and two LINEAR_BOMB chips from the booster that
    // the video added. Neither is taken from stock, so the saved counts below all stay at 3.
    EXPECT_EQ(CountOf(player, SPEC_TYPE::MULTI), 1);
    EXPECT_EQ(CountOf(player, SPEC_TYPE::LINEAR_BOMB), 2);
    const auto saved = player.SavedState();
    EXPECT_EQ(saved->adState.StartMatch3AdWatchedCount, 1);
    for (const auto& booster : saved->start_boosters)
        EXPECT_EQ(booster.Value(), 3);
    EXPECT_EQ(player.ActionsOf("video"), (Texts{"open", "show"}));
}

TEST(Boosters, AnEndlessTimeThatEndsAfterTheChoiceLeavesNoDebt)
{
    LevelPlayer player;
    // These references reach into the live user, so the test can end a timer between two taps
    // without waiting for the clock.
    auto& start = *User().FindBooster(StartBoosterType::BOOSTER_1);
    auto& field = *User().FindBooster(GamefieldBoosterType::BOOSTER_1);
    start.SetValue(0);
    field.SetValue(0);
    start.EndlessTimer = field.EndlessTimer = InSeconds(600);

    player.OpenStartWindow();
    start.EndlessTimer = 0;
    player.Play();
    player.Tap("Match3BoostersPanel/Booster1");
    // The booster was armed while it was free and is used after its time has ended. Charging it
    // now would take the count from 0 to -1.
    field.EndlessTimer = 0;
    player.Advance(0.6);
    player.TapCell(CentreCell);
    player.Advance(3);

    EXPECT_EQ(start.Value(), 0);
    EXPECT_EQ(field.Value(), 0);
    EXPECT_EQ(support::Reported(player, "boosterusage", "booster_id=(\\w+)"), Texts{"BOOSTER_1"});
}

TEST(FieldBoosters, EachIsArmedUsedAndPaidWithoutAMove)
{
    LevelPlayer player;
    player.EnterLevel();
    // Arming blocks the Gear button, and a second tap on the same booster disarms it and frees the
    // button. This round trip must cost nothing: Booster2 still goes from 3 to 2 in the loop, and
    // its usage is reported once.
    player.Tap("Match3BoostersPanel/Booster2");
    player.Advance(0.8);
    player.ScreenshotsInEveryShape("BoosterArmed");
    EXPECT_FALSE(player.CanTap("Gear"));
    player.Tap("Match3BoostersPanel/Booster2");
    player.Advance(0.6);
    EXPECT_TRUE(player.CanTap("Gear"));

    for (const int number : {1, 2, 3}) {
        SCOPED_TRACE(number);
        const std::string button = fmt::format("Match3BoostersPanel/Booster{}", number);
        player.TapWhenReady(button);
        player.Advance(0.6);
        // Booster 3 acts on two neighbouring cells and needs a swipe; the others take a single
        // cell.
        number == 3 ? player.Swipe(CentreCell, CentreCell + 1) : player.TapCell(CentreCell);
        player.Advance(3);
        player.WaitForRest();
        EXPECT_EQ(player.TextOf(button + "/Count"), "2");
        EXPECT_EQ(player.SavedState()->FindBooster(GamefieldBoosterType(number))->Value(), 2);
        EXPECT_TRUE(player.CanTap("Gear"));
    }
    // Three boosters were used and the move counter still stands at its starting value.
    EXPECT_EQ(player.Level().MovesCount(), LevelPlayer::Moves);
    EXPECT_EQ(support::Reported(player, "boosterusage", "booster_id=(\\w+)"),
              (Texts{"BOOSTER_1", "BOOSTER_2", "BOOSTER_3"}));
}

TEST(FieldBoosters, OneThatHasRunOutIsBoughtEvenWhileAnotherIsArmed)
{
    LevelPlayer player([] { User().FindBooster(GamefieldBoosterType::BOOSTER_3)->SetValue(0); });
    player.EnterLevel();
    player.Tap("Match3BoostersPanel/Booster1");
    // The hint's overlay may cover the other buttons, but comes a moment later than a quick second finger.
    player.Require("Match3BoostersPanel/Booster3").Require<BoosterPresenter>().Clicked().Raise();
    player.WaitForWindow(Window::BoosterPurchase);
    player.Tap("BoosterPurchase/Buy");
    player.WaitForNoWindow();

    EXPECT_EQ(player.TextOf("Match3BoostersPanel/Booster3/Count"), "3");
    // An ordinary move shows that the purchase disarmed Booster1: the move costs one as usual, and
    // the booster's stock is still 3.
    player.MakeMove();
    player.WaitForRest();
    EXPECT_EQ(player.Level().MovesCount(), LevelPlayer::Moves - 1);
    EXPECT_EQ(User().FindBooster(GamefieldBoosterType::BOOSTER_1)->Value(), 3);
}

TEST(Boosters, LockedOnesTellTheirLevelAndHideTheirFirstPack)
{
    LevelPlayer player([] {
        User().SetMaxCompletedMatch3Level(12);
        User().FindBooster(StartBoosterType::BOOSTER_3)->SetValue(5);
    });
    player.OpenStartWindow();
    EXPECT_FALSE(player.Find("Booster2/Badge"));
    // Five are owned but the label shows 5 - 3 = 2, because the first pack of three is held back
    // while the booster is locked.
    EXPECT_EQ(player.TextOf("Booster3/Count"), "2");
    player.Tap("Booster2");
    player.Advance(0.5);
    player.ScreenshotsInEveryShape("StartMatch3Level");
    EXPECT_EQ(player.TextOf("LockedBubble/Label"), "Opens at level 15");
    EXPECT_FALSE(IsChosen(player, "Booster2"));
    player.Tap("Booster2");
    player.Advance(0.5);
    // The second tap shrinks the bubble to zero scale while its node stays in place, so the test
    // checks the scale and not whether the node exists.
    EXPECT_EQ(player.Require("LockedBubble").LocalScale().x, 0);

    player.Play();
    EXPECT_FALSE(player.Find("Match3BoostersPanel/Booster2/Locked")) << "the level being played counts as reached";
    player.Tap("Match3BoostersPanel/Booster3");
    player.Advance(0.5);
    player.ScreenshotsInEveryShape("BoosterLocked");
    EXPECT_EQ(player.TextOf("LockedBubble/Label"), "Opens at level 19");
}

TEST(Boosters, ANewOneIsAnnouncedAtHome)
{
    // Clearing alreadyUnlock on a booster that this progress has reached makes its announcement
    // due. The window then opens at home without a tap, and accepting it must store the flag.
    LevelPlayer player([] {
        User().SetMaxCompletedMatch3Level(12);
        User().FindBooster(GamefieldBoosterType::BOOSTER_2)->alreadyUnlock = false;
    });
    player.WaitForWindow(Window::UnlockBoosters);
    player.ScreenshotsInEveryShape("UnlockBoosters");
    player.TapInto("Accept", Window::Reward);
    EXPECT_TRUE(player.SavedState()->FindBooster(GamefieldBoosterType::BOOSTER_2)->alreadyUnlock);
}

} // namespace
} // namespace game
