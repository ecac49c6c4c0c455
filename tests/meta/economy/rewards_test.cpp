/*
 * Covers how rewards are granted, presented and closed. A reward is saved the moment it is
 * applied, while the window plays the box, the row of items and their flight, and the panels
 * change when the items arrive. The tests move the clock by chosen amounts and tap in between, so
 * their delays decide which stage of the presentation a tap or a check meets. The helpers build
 * reward models and read the row of items back as text.
 */
#include "core/number_format.h"
#include "engine/clips/clip_player.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "meta/economy/economy_fixture.h"
#include "meta/economy/rewards/present_presenter.h"
#include "meta/economy/rewards/reward_controller.h"
#include "meta/economy/rewards/reward_item_presenter.h"
#include "meta/economy/rewards/special_reward_item_presenter.h"
#include "model/config/reward_items.h"

namespace game {
namespace {

using testing::ElementsAre;

// Copies each item into its own shared pointer and keeps their order; called without arguments, it
// gives a reward with an empty list.
template <class... Items>
std::shared_ptr<RewardModel> RewardOf(Items... items)
{
    auto reward = std::make_shared<RewardModel>();
    reward->rewards = {std::make_shared<Items>(items)...};
    return reward;
}

class Rewards : public support::EconomyTest {
protected:
    static RewardController& Controller() { return Game().RewardController(); }

    /// The first amount on each view of the row; "statue" for a special one.
    std::vector<std::string> Row()
    {
        // Follows the order of the children, which lets a test see where an item was put in as
        // well as that it is there.
        std::vector<std::string> row;
        for (const auto& view : driver->Require("Reward/Row").Children())
            row.push_back(view->Get<SpecialRewardItemPresenter>() ? "statue"
                                                                  : view->Find("Count/Label")->Require<Label>().Text());
        return row;
    }

    void TapScreen() { driver->TapAt({640, 100}); }
};

TEST(RewardTimes, AreHoursAndMinutesInEachLanguage)
{
    const support::EngineDriver driver;
    // The values sit on the edges of the format: 60 drops the minutes, 1440 stays 24 hours and
    // does not become a day, and 1530 is 25 * 60 + 30. The Russian texts use no-break spaces.
    const std::map<std::string, std::map<int, std::string>> languages{
        {"English", {{45, "45M"}, {60, "1H"}, {61, "1H:1M"}, {1440, "24H"}, {1530, "25H:30M"}}},
        {"Russian",
         {{45, "45\u00a0мин"},
          {60, "1\u00a0ч"},
          {61, "1\u00a0ч 1\u00a0мин"},
          {1440, "24\u00a0ч"},
          {1530, "25\u00a0ч 30\u00a0мин"}}}};
    engine::Localization& terms = engine::Localization::Current();
    // A language added to the game fails here until its times are added to the table above.
    ASSERT_EQ(terms.Languages().size(), languages.size()) << "every language is written down here";
    for (const auto& [language, times] : languages) {
        ASSERT_TRUE(terms.SetLanguage(language));
        for (const auto& [minutes, text] : times)
            EXPECT_EQ(RewardItemPresenter::TimeFormat(std::chrono::minutes(minutes)), text) << language;
    }
    // The localization is shared, so the language is put back for whatever runs next.
    terms.SetLanguage("English");
}

TEST_F(Rewards, AreSavedAtOnceAndShownOnlyWhenTheyArrive)
{
    Start();
    // Read before the reward is applied, as the base for both the saved sum and the one on the
    // panel.
    const int coins = User().money.GetValue();
    int closings = 0;
    Controller().ApplyReward({.RewardModel = RewardOf(MoneyRewardItem(1500), EndlessLiveRewardItem(90),
                                                      GamefieldBoosterRewardItem(GamefieldBoosterType::BOOSTER_1, 2),
                                                      EndlessStartBoosterRewardItem(StartBoosterType::BOOSTER_3, 120)),
                              .PresentType = PresentType::Present_3,
                              .RewardType = RewardType::REWARD,
                              .CloseCallback = [&] { ++closings; }});
    // Taken right after the grant, to be compared once the reward has landed.
    const std::int64_t endless = User().life.EndlessTime();
    // The save has the full sum before a single frame of the presentation has passed.
    EXPECT_EQ(driver->SavedState()->money.GetValue(), coins + 1500);

    // This tap comes while the box is still busy. If it were kept for later, the window could
    // close during the seconds that follow.
    driver->Advance(0.8);
    TapScreen();
    driver->Advance(0.8);
    driver->ScreenshotsInEveryShape("reward_box");
    driver->Advance(1);
    driver->ScreenshotsInEveryShape("reward_items");
    driver->Advance(5);
    ASSERT_TRUE(Views().IsShowing(Window::Reward)) << "the early tap counts for nothing";

    TapScreen();
    driver->Advance(1.1);
    TapScreen();
    driver->Screenshot("reward_flight");
    // The items are in flight: the user already owns the money, but the panel still shows the old
    // sum and has no button to buy more.
    EXPECT_EQ(TextOf("CurrencyPanel/Value"), FormatAmount(coins));
    EXPECT_FALSE(driver->Find("CurrencyPanel/Plus"));
    EXPECT_TRUE(Controller().RewardsInProgress(RewardType::REWARD));

    driver->Advance(0.3);
    EXPECT_EQ(TextOf("CurrencyPanel/Value"), FormatAmount(coins + 1500));
    EXPECT_FALSE(Controller().RewardsInProgress(RewardType::REWARD));
    // The clock was advanced by about nine seconds since the grant. Had the endless time been
    // running since then, it would have missed this margin of 1000.
    EXPECT_NEAR(User().life.EndlessTime(), endless, 1000) << "it runs from the arrival";

    driver->WaitForNoWindow();
    // Exactly one call, made by the time the window is gone; the counter is captured by reference
    // and so must outlive the window.
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(driver->CanTap("CurrencyPanel/Plus"));
    driver->ScreenshotsInEveryShape("hud_endless_lives");
}

TEST_F(Rewards, AStatueForSaleTurnsIntoItsPriceBeforeATapCounts)
{
    Start();
    // The statue and the box are made on the main canvas before the window opens, and are then
    // handed to it as parameters.
    Node& canvas = Views().MainCanvas().GetNode();
    auto& statue = engine::Instantiate<SpecialRewardItemPresenter>("SpecialRewardItem", canvas);
    statue.Init("goal_statue", true, RewardOf(MoneyRewardItem(8), MoneyRewardItem(9)));
    auto& box = engine::Instantiate<PresentPresenter>("Present", canvas);
    box.Init(PresentType::Present_4);
    box.NeedJumpAfterCompleteFly = true;

    driver->Open(Window::Reward, RewardWindowParameter{.RewardModel = RewardOf(MoneyRewardItem(1), MoneyRewardItem(2),
                                                                               MoneyRewardItem(3)),
                                                       .CustomPresent = box,
                                                       .SpecialRewards = {statue}});
    driver->WaitFor("Reward/Row/Item");
    // The clip shows that the box handed in is the one that opens, in the colour of its own type.
    EXPECT_EQ(box.GetNode().GetInChildren<engine::ClipPlayer>()->CurrentClip(), "Present_open_yellow");
    // Falls before the statue has turned into its price, and must not collect the reward: the row
    // is still complete afterwards.
    TapScreen();
    driver->Advance(2.6);
    driver->ScreenshotsInEveryShape("reward_statue_for_sale");
    EXPECT_THAT(Row(), ElementsAre("1", "statue", "2", "3"));
    driver->Advance(1);
    // The price takes the statue's place between 1 and 2, with its items in reverse order: 8 and 9
    // went in, 9 and 8 stand there.
    EXPECT_THAT(Row(), ElementsAre("1", "9", "8", "2", "3"));
    CollectReward();
}

TEST_F(Rewards, EveryKindOfPresentationCanBeClosed)
{
    Start();
    const auto coin = RewardOf(MoneyRewardItem(1));
    // Without a box one tap collects, or none if the window closes by itself; with a box to open
    // there are two.
    const std::pair<RewardWindowParameter, int> tapsNeeded[] = {
        {{.RewardModel = coin, .WithoutBox = true, .CloseWithoutClick = true}, 0},
        {{.RewardModel = RewardOf(), .WithoutBox = true}, 1},
        {{.RewardModel = coin, .OpenPresentByTap = true}, 2},
        {{.RewardModel = coin, .NeedAnimateBox = false}, 2},
    };
    for (const auto& [parameter, expected] : tapsNeeded) {
        driver->Open(Window::Reward, parameter);
        int taps = 0;
        // Three seconds pass before each look at the window, so an animation under way can end
        // first. The limit of five makes a window that refuses to close fail the comparison
        // instead of looping for ever.
        for (driver->Advance(3, 0.1); Views().IsShowingAnyWindow() && taps < 5; driver->Advance(3, 0.1)) {
            TapScreen();
            ++taps;
        }
        EXPECT_EQ(taps, expected);
    }
}

TEST_F(Rewards, AnUnlockedBoosterIsAnnouncedOnceAndItsPackIsOnlyShown)
{
    options.prepare = [] {
        User().SetMaxCompletedMatch3Level(6);
        Config().DailyBonus.availableLevelCount = 999;
    };
    Start();
    // Guards the preparation: with six levels done, the seventh is the one that unlocks this
    // booster. If the config moves that level, the test stops here with a clear cause.
    ASSERT_EQ(Config().Boosters.GamefieldBoosters[0].match3LevelToUnlock, 7);
    const GamefieldBoosterType type = Config().Boosters.GamefieldBoosters[0].type;
    // Read before the pack is accepted, so that a pack which really added boosters would show up
    // in the save below.
    const int owned = User().FindBooster(type)->Value();
    driver->TapWhenReady("UnlockBoosters/Accept");
    CollectReward();
    EXPECT_EQ(driver->SavedState()->FindBooster(type)->Value(), owned);

    // A second start on the saved state, with two seconds in which the announcement could come up
    // again.
    Start();
    driver->Advance(2);
    EXPECT_TRUE(User().FindBooster(type)->alreadyUnlock);
    EXPECT_FALSE(Views().IsShowing(Window::UnlockBoosters));
}

} // namespace
} // namespace game
