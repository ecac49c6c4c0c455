/*
 * Follows the moneybox from empty through its minimum of 2000 to its limit of 5000, and through
 * its sale in the store. The fixture offers just this event, and the box opens its window by
 * itself at the start, so most tests close that first. Box().Add multiplies by four what it is
 * given, while AddMultiplied takes the amount as it is; FillTo builds on the latter. The purchase
 * tests compare coins and amount before and after, also across kills and a closed store.
 */
#include "meta/economy/events/moneybox/moneybox_event_controller.h"
#include "meta/economy/events/moneybox/moneybox_magic_time_window_controller.h"
#include "meta/economy/offers/offers_fixture.h"
#include "sandbox/sandbox_store.h"
#include "services/commerce/purchase_controller.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Moneybox : public support::OffersTest {
protected:
    Moneybox() { Offer("moneybox", 19); }

    static MoneyboxEventController& Box()
    {
        return *Game().EventsController().GetEventController<MoneyboxEventController>();
    }

    static int Amount() { return Box().GetData().AccumulatedAmount; }

    /// Fills it past its minimum, at which it shows itself.
    void FillTo(int amount)
    {
        // Adds just the difference: from 0, FillTo(2400) adds 2400. The target must reach the
        // minimum, or the wait for the window fails.
        Box().AddMultiplied(amount - Amount());
        driver->WaitForWindow(Window::MoneyBox);
    }

    void PhotographIcon(std::string_view name)
    {
        driver->WaitFor("MoneyboxIcon");
        driver->Advance(1);
        driver->ScreenshotsInEveryShape(name);
    }
};

TEST_F(Moneybox, ShowsItselfAtItsStartItsMinimumAndItsLimit)
{
    Start();
    driver->WaitForWindow(Window::MoneyBox);
    EXPECT_TRUE(driver->CanTap("MoneyBox/Play"));
    driver->ScreenshotsInEveryShape("moneybox_empty");
    TapInto("MoneyBox/Info", Window::MoneyboxHelp);
    driver->ScreenshotsInEveryShape("moneybox_help");
    driver->TapAt({20, 20});
    Close(Window::MoneyBox);

    // 499 times four is 1996, just short of the minimum, so the next start shows the icon and Buy
    // stays disabled.
    EXPECT_EQ(Box().Add(499), 1996);
    Start();
    PhotographIcon("moneybox_icon");
    EXPECT_EQ(TextOf("MoneyboxIcon/Timer/Label"), "1,996");
    TapInto("MoneyboxIcon", Window::MoneyBox);
    EXPECT_FALSE(driver->CanTap("MoneyBox/Buy"));
    driver->ScreenshotsInEveryShape("moneybox_low");
    Close(Window::MoneyBox);

    // One more makes 2000, and the window opens by itself.
    Box().Add(1);
    driver->WaitForWindow(Window::MoneyBox);
    EXPECT_EQ(TextOf("MoneyBox/Buy/Label"), "Open for 2.99 USD");
    EXPECT_TRUE(driver->CanTap("MoneyBox/Buy"));
    driver->ScreenshotsInEveryShape("moneybox_enough");
    Close(Window::MoneyBox);

    // 2000 and 2800 make 4800, between the minimum and the limit, where no window may appear.
    Box().Add(700);
    driver->Advance(1);
    EXPECT_FALSE(Views().IsShowingAnyWindow());
    // Add returns what went in: 400 are offered, but just 200 fit between 4800 and 5000.
    EXPECT_EQ(Box().Add(100), 200);
    driver->WaitForWindow(Window::MoneyBox);
    driver->ScreenshotsInEveryShape("moneybox_full");
    Close(Window::MoneyBox);
    PhotographIcon("moneybox_icon_full");
}

TEST_F(Moneybox, TheFillWindowAddsOnceAndEndsOnceWhetherSkippedOrNot)
{
    Start();
    Close(Window::MoneyBox);
    int ends = 0;
    // The callback hides the window itself, so each call of it is one end of the animation.
    const MoneyboxMagicTimeParams params{20, [&] {
                                             ++ends;
                                             Views().Hide(Window::MoneyboxMagicTime);
                                         }};

    Views().Show(Window::MoneyboxMagicTime, params);
    driver->Advance(0.5);
    EXPECT_EQ(TextOf("Added/Label"), "+20");
    driver->ScreenshotsInEveryShape("moneybox_fill_1");
    driver->Advance(1.35);
    // The label has counted up from the 20 won to four times as much.
    EXPECT_EQ(TextOf("Added/Label"), "+80");
    driver->ScreenshotsInEveryShape("moneybox_fill_2");
    driver->WaitForNoWindow();

    driver->Open(Window::MoneyboxMagicTime, params);
    driver->Tap("MoneyboxMagicTime");
    EXPECT_EQ(ends, 2);
    // Waits long enough for the skipped animation to have ended by itself, which would call the
    // callback a third time.
    driver->Advance(3);
    EXPECT_EQ(ends, 2);
    // Two showings at 80 each, the skipped one included.
    EXPECT_EQ(Amount(), 160);
}

TEST_F(Moneybox, PaysOnlyForItsOwnPurchaseAndFillsAgain)
{
    Start();
    Close(Window::MoneyBox);
    const int coins = User().money.GetValue();
    FillTo(2400);
    driver->Tap("MoneyBox/Buy");
    driver->TapWhenReady("StoreSheet/Cancel");
    // Another product is bought after the box's own purchase was cancelled; that must not empty
    // the box.
    Hub().PurchaseController().BuyProductID("bf_coins_1");
    driver->TapWhenReady("StoreSheet/Buy");
    driver->Advance(0.5);
    EXPECT_EQ(Amount(), 2400);

    driver->TapWhenReady("MoneyBox/Buy");
    driver->TapWhenReady("StoreSheet/Buy");
    CollectReward();
    EXPECT_EQ(driver->SavedState()->money.GetValue(), coins + 500 + 2400);
    EXPECT_EQ(Amount(), 0);
    EXPECT_THAT(Events("realpurchase"), SizeIs(1));
    FillTo(2000);
}

TEST_F(Moneybox, AKillAtAnyMomentLeavesItPaidOutOnceOrUnpaid)
{
    Start();
    Close(Window::MoneyBox);
    // The numbers are frames between paying and the kill, and -1 means not paying. That case comes
    // last because it leaves 3000 in the box, to which another FillTo(3000) would add nothing.
    for (const int framesAfterPaying : {0, 1, 2, 150, -1}) {
        SCOPED_TRACE(framesAfterPaying);
        // Read anew in each pass, since the payouts of earlier passes stay in the save.
        const int coins = User().money.GetValue();
        const bool isPaid = framesAfterPaying >= 0;
        FillTo(3000);
        driver->Tap("MoneyBox/Buy");
        driver->WaitUntil([&] { return driver->CanTap("StoreSheet/Buy"); });
        if (isPaid) {
            driver->Tap("StoreSheet/Buy");
            driver->Step(framesAfterPaying);
        }
        driver->EndWithoutQuitting();

        Start();
        ExpectCountersShownAndSaved(coins + isPaid * 3000, 5);
        EXPECT_EQ(Amount(), isPaid ? 0 : 3000);
        // A purchase left pending could be delivered again at a later start.
        EXPECT_THAT(driver->Sandbox().Store().PendingPurchases(), IsEmpty());
    }
}

TEST_F(Moneybox, NeitherAClosedStoreNorALostConnectionJamsOrCheatsItsButton)
{
    // Launching and going home are separate here so that the store is closed before home is
    // reached.
    Launch();
    driver->Sandbox().Store().SetOpen(false);
    driver->StartToHome();
    Close(Window::MoneyBox);
    Box().AddMultiplied(100);

    SetOnline(false);
    driver->Open(Window::MoneyBox);
    driver->ScreenshotsInEveryShape("moneybox_offline");
    TapInto("MoneyBox/Buy", Window::NoInternet);
    // Still offline, so the retry has to end at the same window again.
    TapInto("NoInternet/Retry", Window::NoInternet);
    Close(Window::NoInternet);

    driver->Open(Window::MoneyBox);
    SetOnline(true);
    driver->Tap("MoneyBox/Buy");
    EXPECT_FALSE(driver->CanTap("MoneyBox/Buy")) << "it is below its minimum";
    Close(Window::MoneyBox);

    FillTo(2000);
    driver->Tap("MoneyBox/Buy");
    // The store is still closed; the button must come back after the failed attempt instead of
    // staying locked.
    EXPECT_TRUE(driver->CanTap("MoneyBox/Buy"));
}

} // namespace
} // namespace game
