/*
 * Checks the sales of a single product: their offer, purchase, expiry and rotation, and that a
 * payment is honoured once whatever interrupts it. The fixture puts the player at level 23, where
 * the first sale opens its window at home. Tests compare coins and hammers before and after, and
 * IsOn tells whether a sale is running. The last test uses its own driver, because it needs a real
 * level.
 */
#include "core/number_format.h"
#include "gui/windows/no_internet_window_controller.h"
#include "meta/economy/offers/offers_fixture.h"
#include "meta/economy/sales/one_product_sale_controller.h"
#include "sandbox/sandbox_store.h"
#include "support/game/level_driver.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Sale : public support::OffersTest {
protected:
    Sale() { Offer("", 23); }

    static bool IsOn() { return Game().SalesController().GetSaleController<OneProductSaleController>() != nullptr; }
    // Read from the saved state rather than from memory, so a grant that was never written doesn't
    // count.
    int SavedHammers() { return driver->SavedState()->boosters.front().Value(); }

    // The window has to be open or about to open: it is closed first so that the icon can be
    // pictured, then opened again through the icon.
    void Photograph(Window window, std::string_view icon)
    {
        Close(window);
        driver->Advance(1);
        driver->ScreenshotsInEveryShape(fmt::format("sale_{}", icon));
        PhotographAfresh("sale_" + EnumName(window), [&] { TapInto(icon, window); });
    }
};

TEST_F(Sale, IsOfferedOnceAndAfterACancelledPurchaseSoldOnce)
{
    Start();
    const int coins = User().money.GetValue();
    const int hammers = SavedHammers();
    Photograph(Window::OneProduct, "SaleIcon");

    Start();
    driver->Advance(1);
    TapInto("SaleIcon", Window::OneProduct);
    driver->Tap("OneProduct/Buy");
    // A cancelled purchase leads to the window with Retry, and that leads back to the sale.
    TapInto("StoreSheet/Cancel", Window::NoInternet);
    TapInto("NoInternet/Retry", Window::OneProduct);
    driver->Tap("OneProduct/Buy");
    TapInto("StoreSheet/Buy", Window::Reward);
    // The coins on show stay as they were until the reward is collected.
    EXPECT_EQ(User().money.GetViewValue(), coins);
    CollectReward();

    EXPECT_EQ(TextOf("CurrencyPanel/Value"), FormatAmount(coins + 2000));
    EXPECT_EQ(SavedHammers(), hammers + 2);
    EXPECT_THAT(Events("realpurchase"), SizeIs(1));
    Start();
    EXPECT_FALSE(IsOn());
    EXPECT_THAT(User().sales.Completed, ElementsAre("welcome_hamper"));
}

TEST_F(Sale, TheFirstTimesOutForGoodAndTheOthersTakeTurnsOnWeekends)
{
    Start();
    driver->WaitForWindow(Window::OneProduct);
    driver->Tap("OneProduct/Buy");
    TapInto("StoreSheet/Cancel", Window::NoInternet);
    // The sale ends while the retry window is still open, so Retry has nothing to go back to.
    PassHours(49);
    driver->Tap("NoInternet/Retry");
    driver->Advance(1.5);
    EXPECT_FALSE(Views().IsShowingAnyWindow()) << "its sale is over";

    ComeHome();
    Photograph(Window::OneProduct_V2, "SaleIcon_V2");
    // Seeing the icon before the hours pass gives meaning to its absence afterwards.
    driver->WaitFor("SaleIcon_V2");
    PassHours(72);
    EXPECT_FALSE(driver->Find("SaleIcon_V2"));

    // With the 72 hours before, a full week has passed since the second sale, and it is the third
    // one's turn. Another 168 hours bring the second back.
    PassHours(96);
    Start();
    Photograph(Window::OneProduct_V3, "SaleIcon_V3");
    PassHours(168);
    Start();
    driver->WaitForWindow(Window::OneProduct_V2);
}

TEST_F(Sale, AKillAtAnyMomentLeavesItGrantedOnceOrUnpaidEvenIfItHasEndedSince)
{
    // Pairs of frames between paying and the kill, with -1 for not paying, and hours spent away.
    // In the last pair the sale is over before the game returns, yet the payment must still be
    // granted.
    for (const auto [framesAfterPaying, hoursAway] : {std::pair(-1, 0), {0, 0}, {1, 0}, {2, 0}, {150, 0}, {0, 49}}) {
        SCOPED_TRACE(fmt::format("{} frames, {} hours", framesAfterPaying, hoursAway));
        // Each case gets its own folder, since a sale bought in one would not be offered in the
        // next.
        options.driver.dataFolder = folder / fmt::format("data{}_{}", framesAfterPaying, hoursAway);
        Start();
        const int coins = User().money.GetValue();
        const int hammers = SavedHammers();
        const bool isPaid = framesAfterPaying >= 0;
        driver->WaitForWindow(Window::OneProduct);
        driver->Tap("OneProduct/Buy");
        if (isPaid) {
            driver->TapWhenReady("StoreSheet/Buy");
            driver->Step(framesAfterPaying);
        }
        driver->EndWithoutQuitting();

        // Just the option changes, not a running clock, because the game is closed; the next start
        // picks it up.
        options.driver.utcMilliseconds += hoursAway * MillisecondsPerHour;
        Start();
        driver->Advance(1);
        // The flag counts as 0 or 1, so an unpaid case expects no change at all.
        EXPECT_EQ(User().money.GetViewValue(), coins + isPaid * 2000);
        EXPECT_EQ(driver->SavedState()->money.GetValue(), coins + isPaid * 2000);
        EXPECT_EQ(SavedHammers(), hammers + isPaid * 2);
        EXPECT_EQ(IsOn(), !isPaid);
        EXPECT_FALSE(isPaid && (driver->Find("SaleIcon") || Views().IsShowingAnyWindow()));
        EXPECT_THAT(driver->Sandbox().Store().PendingPurchases(), IsEmpty());
    }
}

/// A purchase that failed at home may be retried from a level, whose lesson can hold the input while a window is open.
TEST(SaleInALevel, IsLeftForTheResortIconWhenARetryWouldOpenItOverTheBoard)
{
    support::LevelDriver game({.prepare = [] {
        Config().EventsModel.Events.clear();
        Config().DailyBonus.availableLevelCount = 999;
        User().SetMaxCompletedMatch3Level(23);
    }});
    game.StartToHome();
    game.WaitForWindow(Window::OneProduct);
    game.Tap("OneProduct/Close");
    game.WaitForNoWindow();

    game.StartLevel("covers");
    // The parameter names the window that Retry would return to.
    Views().Show(Window::NoInternet, NoInternetWindowParameter{Window::OneProduct});
    game.TapWhenReady("NoInternet/Retry");
    // Gives the sale's window time to open, so that its absence means something.
    game.Advance(1.5);
    EXPECT_FALSE(Views().IsShowingAnyWindow());
    EXPECT_TRUE(Game().SalesController().GetSaleController<OneProductSaleController>()) << "its icon offers it still";
}

} // namespace
} // namespace game
