/*
 * Takes a new player through thirty completed levels from five different start times and checks
 * that the events, the sale, the daily bonus and the bank were all met. PlayThirtyLevels raises
 * the completed level directly instead of playing, then shows the home scene again so that events
 * and sales can start. CloseWhatPopsUp clears the windows after each return, and what was seen
 * adds up in one Met.
 */
#include "core/game_controller.h"
#include "core/time_utility.h"
#include "meta/economy/events/events_controller.h"
#include "meta/economy/sales/one_product_sale_controller.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "support/game/game_driver.h"

#include <set>

namespace game {
namespace {

/// What a new player has met of the events, the sales and the daily bonus after so many levels.
struct Met {
    std::set<EventType> events;
    bool sale = false;
    bool dailyBonus = false;
    bool bank = false;
};

/// Sets aside every window that pops up at home, and notes what it was.
void CloseWhatPopsUp(support::GameDriver& game, Met& met)
{
    // Ends after two checks without a window, which gives a late one another 0.4 seconds to
    // appear. A window in between doesn't set the count back.
    for (int quietSpells = 0; quietSpells < 2;) {
        game.Advance(0.4);
        const std::optional<Window> window = Views().TopWindow();
        if (!window) {
            ++quietSpells;
            continue;
        }
        // Or-ing keeps an earlier sighting when a later window is a different one.
        met.dailyBonus |= window == Window::DailyBonus;
        Views().Hide(*window);
        game.WaitForNoWindow();
    }
}

Met PlayThirtyLevels(std::int64_t utcMilliseconds)
{
    const support::TemporaryFolder folder;
    support::GameDriver game({.driver = {.dataFolder = folder / "data", .utcMilliseconds = utcMilliseconds}});
    game.StartToHome();

    Met met;
    game.TapWhenReady("CurrencyPanel/Plus");
    game.WaitForWindow(Window::Bank);
    met.bank = game.Find("Bank/ShortCoins/bf_coins_1/Buy") != nullptr;
    Views().Hide(Window::Bank);
    game.WaitForNoWindow();

    for (int level = 1; level <= 30; ++level) {
        User().SetMaxCompletedMatch3Level(level);
        // Leaving for no scene first makes the world come up anew.
        Views().Show(Scene::NONE);
        Views().Show(Scene::World);
        CloseWhatPopsUp(game, met);
        for (const EventType type :
             {EventType::Ruler, EventType::StartBoosters, EventType::Moneybox, EventType::TreasureHunt})
            for (const auto& event : Config().EventsModel.Events)
                if (event->Type == type && Game().EventsController().GetEventControllerById(event->Id))
                    met.events.insert(type);
        // Noted after each level, since a sale seen once counts even if it is gone by the end.
        met.sale |= Game().SalesController().GetSaleController<OneProductSaleController>() != nullptr;
    }
    return met;
}

TEST(FirstLevels, BringEveryEventTheSaleTheDailyBonusAndTheBankOnAnyDate)
{
    constexpr std::int64_t NewYear2025 = 1'735'689'600'000;
    // 71 and 73 hours lie on either side of three full days; the last two are 701 and 4817 hours.
    for (const std::int64_t hours : {0, 71, 73, 29 * 24 + 5, 200 * 24 + 17}) {
        SCOPED_TRACE(hours);
        const Met met = PlayThirtyLevels(NewYear2025 + hours * MillisecondsPerHour);
        // The set holds a type once however often it is met, so 4 means all the types asked for
        // above.
        EXPECT_EQ(met.events.size(), 4);
        EXPECT_TRUE(met.sale);
        EXPECT_TRUE(met.dailyBonus);
        EXPECT_TRUE(met.bank);
    }
}

} // namespace
} // namespace game
