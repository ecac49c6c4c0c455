/*
 * Drives the bank window through the HUD and the sandbox store's payment sheet, and checks the
 * outcome on the screen and in the save. A purchase runs from a card's Buy button to the sheet,
 * then to the reward window or straight to the counters. The tests break that path at different
 * points: a cancel, a kill, a closed bank, a lost network and a shut store. Changes to the config
 * go into options.prepare before Start, since they have to be in place when the game comes up.
 */
#include "meta/economy/bank/bank_open_parameters.h"
#include "meta/economy/bank/bank_presenters.h"
#include "meta/economy/economy_fixture.h"
#include "sandbox/sandbox_store.h"
#include "services/clock/server_controller.h"
#include "services/commerce/purchase_controller.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Bank : public support::EconomyTest {
protected:
    void OpenFromHud()
    {
        driver->TapWhenReady("CurrencyPanel/Plus");
        driver->WaitForWindow(Window::Bank);
    }

    // The card is a path below the bank, such as "ShortCoins/bf_coins_1", and the sheet button is
    // "Buy" or "Cancel". The sheet comes up in answer to the first tap, so its button is waited
    // for.
    void Answer(std::string_view card, std::string_view sheetButton)
    {
        driver->Tap(fmt::format("Bank/{}/Buy", card));
        driver->TapWhenReady(fmt::format("StoreSheet/{}", sheetButton));
    }

    // Returns every child in node order, not just goods, which is why the "BankShowMore" tile
    // appears in an expected list.
    std::vector<std::string> CardsIn(std::string_view row)
    {
        std::vector<std::string> names;
        for (const auto& card : driver->Require(row).Children())
            names.push_back(card->Name());
        return names;
    }

    // Waits for a server time check after the switch, so that the game has met the new state
    // before the test goes on.
    void SetOnline(bool isOnline)
    {
        isOnline ? Mend() : Break("", sandbox::ServerFault::Unavailable);
        driver->Await(Hub().ServerController().CheckServerTime());
    }
};

TEST_F(Bank, ListsGoodsByRankAndKeepsTheCatalogueOrderOfEquals)
{
    // The two ranks act on separate lists. ShortOrder 1 lifts bf_coins_5 above bf_coins_2 in the
    // short row, while FullOrder 9 sends bf_pack_1 to the end of the full list and leaves it first
    // in the short one.
    options.prepare = [] {
        Config().BankModel.GetGoodsById("bf_coins_5")->ShortOrder = 1;
        Config().BankModel.GetGoodsById("bf_pack_1")->FullOrder = 9;
    };
    Start();
    OpenFromHud();
    EXPECT_THAT(CardsIn("ShortCoins"), ElementsAre("bf_coins_1", "bf_coins_5", "bf_coins_2", "BankShowMore"));
    EXPECT_THAT(CardsIn("ShortPacks"), ElementsAre("bf_pack_1", "bf_pack_2"));

    driver->Tap("Bank/More");
    driver->Advance(0.6);
    EXPECT_THAT(CardsIn("AllPacks"), ElementsAre("bf_pack_2", "bf_pack_3", "bf_pack_4", "bf_pack_1"));
    EXPECT_THAT(CardsIn("AllCoins"), SizeIs(6)) << "the moneybox is not listed";
}

// Amounts, prices and the hours of unlimited boosters are written as the language writes them, and follow a change.
TEST_F(Bank, ItsCardsWriteAmountsPricesAndHoursInTheLanguage)
{
    Start();
    OpenFromHud();
    driver->Tap("Bank/More");
    driver->Advance(0.6);
    // Reads the labels afresh on each call, so the same open card can be compared before and after
    // a change of language.
    const auto texts = [&](std::string_view card) {
        std::vector<std::string> shown;
        for (const engine::Label* label : driver->Require(card).GetAllInChildren<engine::Label>())
            shown.push_back(label->Text());
        return shown;
    };
    using testing::Contains;
    engine::Localization& terms = engine::Localization::Current();
    // The Russian texts hold no-break spaces, so a plain space in "9 000" would not match.
    for (const auto& [language, amount, price, hours] :
         {std::tuple("English", "9,000", "19.99 USD", "3H"), {"Russian", "9\u00a0000", "19,99\u00a0USD", "3\u00a0ч"}}) {
        terms.SetLanguage(language);
        const std::vector<std::string> shown = texts("Bank/AllPacks/bf_pack_3");
        EXPECT_THAT(shown, Contains(amount)) << language;
        EXPECT_THAT(shown, Contains(price)) << language;
        EXPECT_THAT(shown, Contains(hours)) << language;
    }
    terms.SetLanguage("English");
}

TEST_F(Bank, ACancelledPurchaseChangesNothingAndAPaidOneArrivesOnce)
{
    Start();
    const int coins = User().money.GetValue();
    const int hammers = User().boosters.front().Value();
    OpenFromHud();
    driver->ScreenshotsInEveryShape("bank_short");
    Answer("ShortCoins/bf_coins_1", "Cancel");
    driver->Advance(0.5);
    EXPECT_EQ(Views().TopWindow(), Window::Bank);
    // A success that arrives after the cancel, for the same product, must not bring up a reward.
    Hub().PurchaseController().SuccessPurchasing.Raise("bf_coins_1");
    EXPECT_EQ(Views().TopWindow(), Window::Bank) << "it is no longer waiting for that";

    driver->Tap("Bank/More");
    driver->Advance(0.6);
    driver->ScreenshotsInEveryShape("bank_full");
    driver->DragBy("Bank/AllPacks/bf_pack_3/Icon", {0, 400});
    driver->Advance(1.5);
    driver->ScreenshotsInEveryShape("bank_full_end");
    Answer("AllPacks/bf_pack_3", "Buy");
    driver->WaitFor("Reward/Row/Item");
    driver->Advance(0.8);
    driver->ScreenshotsInEveryShape("reward_bank_pack");
    // While the reward window waits, the view value stays at the old amount. It catches up once
    // the reward is collected, so the counters are checked after that.
    EXPECT_EQ(User().money.GetViewValue(), coins);
    CollectReward();

    ExpectCountersShownAndSaved(coins + 9000, 5);
    EXPECT_EQ(driver->SavedState()->boosters.front().Value(), hammers + 5);
    // Counts the whole test, so neither the cancelled purchase nor the success raised by hand may
    // log an event.
    EXPECT_THAT(Events("realpurchase"), SizeIs(1));
}

TEST_F(Bank, AKillAtAnyMomentLeavesThePackGrantedOnceOrUnpaid)
{
    Start();
    // Frames to run between paying and the kill: -1 kills with the sheet unpaid, 0 right after the
    // tap on Buy. Progress carries over from round to round, so the starting amounts are read
    // again in each.
    for (const int framesAfterPaying : {-1, 0, 1, 2, 150}) {
        const int coins = User().money.GetValue();
        const int hammers = User().boosters.front().Value();
        // Used as a factor of 0 or 1: for -1 the coins must stay as they were, for 2 they must
        // grow by 1000 and the hammers by one.
        const int paid = framesAfterPaying >= 0;
        OpenFromHud();
        driver->Tap("Bank/ShortPacks/bf_pack_1/Buy");
        if (paid) {
            driver->TapWhenReady("StoreSheet/Buy");
            driver->Step(framesAfterPaying);
        }
        driver->EndWithoutQuitting();

        Start();
        SCOPED_TRACE(framesAfterPaying);
        ExpectCountersShownAndSaved(coins + paid * 1000, 5);
        EXPECT_EQ(driver->SavedState()->boosters.front().Value(), hammers + paid);
        // A purchase left pending could be granted again at a later launch, so the store's list
        // must be empty even when the amounts are right.
        EXPECT_THAT(driver->Sandbox().Store().PendingPurchases(), SizeIs(0));
    }
}

TEST_F(Bank, CoinsThatComeAfterItHasClosedAreStillShown)
{
    Start();
    const int coins = User().money.GetValue();
    OpenFromHud();
    driver->Tap("Bank/ShortCoins/bf_coins_1/Buy");
    // The bank is hidden from code while the sheet is still up, so the payment ends with no bank
    // to receive it. No reward window is collected here; the 500 coins must reach the counter by
    // themselves.
    Views().Hide(Window::Bank);
    driver->TapWhenReady("StoreSheet/Buy");
    driver->Advance(1);
    ExpectCountersShownAndSaved(coins + 500, 5);
}

TEST_F(Bank, ItsOpenerIsCalledBackOnceThroughTheNoInternetWindow)
{
    Start();
    int calls = 0;
    const auto loseTheNetworkInTheBank = [&] {
        // The counter is captured by reference and shared by both rounds, so the expected totals
        // run 0, 1, 2.
        driver->Open(Window::Bank, BankOpenParameters{[&] { ++calls; }, true, nullptr});
        SetOnline(false);
        driver->Tap("Bank/ShortCoins/bf_coins_1/Buy");
        driver->WaitForWindow(Window::NoInternet);
        // The network is back before the window is answered, so that Retry can lead to the bank
        // again.
        SetOnline(true);
    };

    loseTheNetworkInTheBank();
    driver->Tap("NoInternet/Retry");
    driver->WaitForWindow(Window::Bank);
    // Going from the bank to the no-internet window and back does not count as closing, so the
    // opener has heard nothing yet.
    EXPECT_EQ(calls, 0);
    driver->Tap("Bank/Close");
    driver->WaitForNoWindow();
    EXPECT_EQ(calls, 1);

    loseTheNetworkInTheBank();
    // Closing here ends the visit without a return to the bank, and the opener must still be
    // called, once.
    driver->Tap("NoInternet/Close");
    driver->WaitForNoWindow();
    EXPECT_EQ(calls, 2);
}

TEST_F(Bank, WithoutAStoreItGivesWayToTheNoInternetWindow)
{
    // Launch and StartToHome are called apart so that the store can be shut before the game
    // reaches home.
    Launch();
    driver->Sandbox().Store().SetOpen(false);
    driver->StartToHome();
    driver->TapWhenReady("CurrencyPanel/Plus");
    driver->WaitFor("Bank/Offline");
    driver->Advance(0.2);
    driver->ScreenshotsInEveryShape("bank_no_store");
    driver->WaitForWindow(Window::NoInternet);
}

} // namespace
} // namespace game
