/*
 * Drives purchases and rewarded adverts through the sandbox's store and advert provider, and
 * checks the player's holdings, the saved state and the events sent. A purchase runs from the
 * controller to the store's sheet, where a tap decides it; it then stays pending in the store
 * until the game has granted and confirmed it. Several tests launch the game again midway to see
 * what survives, so they compare with the saved state and not only with the user in memory. The
 * adverts tests set limits in the config and move the clock to cross days.
 */
#include "core/game_controller.h"
#include "engine/assets/localization.h"
#include "engine/ui/label.h"
#include "model/saving/user_controller.h"
#include "sandbox/logged_services.h"
#include "sandbox/sandbox_adverts.h"
#include "sandbox/sandbox_store.h"
#include "services/clock/server_controller.h"
#include "services/commerce/advertising_controller.h"
#include "services/commerce/purchase_controller.h"
#include "services/services_fixture.h"
#include "services/statistics/statistic_controller.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Purchases : public support::ServicesTest {
protected:
    /// Has money and boosters.
    static constexpr auto Pack = "bf_pack_1";

    static PurchaseController& Controller() { return Hub().PurchaseController(); }
    static BankGoods& Goods() { return *Config().BankModel.GetGoodsById(Pack); }

    /// What a purchase of the pack changes.
    static std::array<int, 3> Holdings(const UserData& user)
    {
        // Money, the first booster and the number of transactions, in the order that WithPack
        // relies on.
        return {user.money.GetValue(), user.boosters.front().Value(), user.statisticData.transactions};
    }

    static std::array<int, 3> WithPack(std::array<int, 3> holdings)
    {
        // A pack adds its money, one of the first booster and one transaction: with 500 in the
        // pack, {100, 2, 0} would become {600, 3, 1}.
        return {holdings[0] + Goods().Value.Value(), holdings[1] + 1, holdings[2] + 1};
    }

    void StartAndListen()
    {
        Start();
        Controller().SuccessPurchasing.Connect([this](const std::string& id) { heard.push_back("+" + id); });
        Controller().FailPurchasing.Connect([this](const std::string& id) { heard.push_back("-" + id); });
    }

    void Buy(const std::string& productId, std::string_view button = "Buy")
    {
        // The sheet needs a moment to open before its button can be tapped, and the frames after
        // the tap let the store's answer reach the game.
        Controller().BuyProductID(productId);
        driver->Advance(0.4);
        driver->Tap(fmt::format("StoreSheet/{}", button));
        driver->Step(10);
    }

    // Purchases that the store still holds as unconfirmed; zero means that none is left to be
    // delivered again.
    size_t PendingCount() { return driver->Sandbox().Store().PendingPurchases().size(); }

    std::vector<std::string> heard;
};

TEST_F(Purchases, APackIsGrantedSavedConfirmedAndValidated)
{
    StartAndListen();
    const auto before = Holdings(User());
    Controller().BuyProductID(Pack);
    driver->Advance(0.5);
    driver->ScreenshotsInEveryShape("store_sheet");
    driver->Tap("StoreSheet/Cancel");
    driver->Step();
    EXPECT_EQ(Holdings(User()), before);

    Buy(Pack);
    // The minus comes from the cancelled sheet and the plus from the purchase.
    EXPECT_THAT(heard, ElementsAre("-bf_pack_1", "+bf_pack_1"));
    EXPECT_EQ(Holdings(*driver->SavedState()), WithPack(before));
    EXPECT_EQ(User().money.GetViewValue(), before[0]) << "held back for the reward window";
    EXPECT_EQ(PendingCount(), 0u);

    heard.clear();
    driver->Sandbox().Attribution().EventSent.Connect([this](const std::string& event) { heard.push_back(event); });
    // The second receipt wraps an empty purchase. Both are reported as real purchases, but only
    // the first is sent for validation and attribution, and the second leaves an error event
    // instead.
    for (const std::string& receipt : {Goods().Receipt, std::string(R"({"Payload": "{\"json\": \"{}\"}"})")})
        Statistics().SendRealPurchaseEvent(2.99f, 1000, "USD", Pack, "pack_1", receipt);
    EXPECT_THAT(Events("realpurchase"), SizeIs(2));
    EXPECT_THAT(Events("validate"), ElementsAre(testing::HasSubstr("&receipt=" + Goods().Receipt + "&adid=")));
    EXPECT_THAT(Events("error"), ElementsAre(testing::HasSubstr("error_condition=validate&")));
    EXPECT_THAT(heard, ElementsAre("purchase content_id=bf_pack_1 price=2.99 currency=USD revenue=2.99"));
}

TEST_F(Purchases, TheSheetWritesThePriceAsTheBankDoesInEachLanguage)
{
    Start();
    Controller().BuyProductID(Pack);
    driver->Advance(0.5);
    // The same label is read after each change of language, so the open sheet must rewrite its
    // text.
    const auto& price = driver->Require("StoreSheet/Price").Require<Label>();
    EXPECT_EQ(price.Text(), "2.99 USD");
    engine::Localization::Current().SetLanguage("Russian");
    EXPECT_EQ(price.Text(), "2,99\u00a0USD") << "Russian writes a decimal comma and keeps the currency on its line";
    engine::Localization::Current().SetLanguage("English");
    driver->Tap("StoreSheet/Cancel");
}

TEST_F(Purchases, OneThatCannotStartFails)
{
    StartAndListen();
    Controller().BuyProductID("no_such_thing");
    EXPECT_THAT(heard, ElementsAre("-no_such_thing"));

    Launch();
    // The store is closed between Launch and StartToHome, so that the game already finds it closed
    // as it starts.
    driver->Sandbox().Store().SetOpen(false);
    driver->StartToHome();
    // Taken before the purchase, because the failure is raised within BuyProductID itself and a
    // later listener would miss it.
    const Task<> failed = engine::NextRaise(Controller().FailPurchasing);
    Controller().BuyProductID(Pack);
    EXPECT_TRUE(failed.IsDone());
    EXPECT_FALSE(Controller().SetPriceAndCurrency());
}

TEST_F(Purchases, WhereverTheDiskStopsThePackIsGrantedOnceOrNotPaidFor)
{
    // After that many renames the disk takes nothing more, as if the process had been killed there. They are those of
    // the store's ledger, the two state files, and the ledger again.
    Start();
    for (int renames = 0; renames <= 4; ++renames) {
        // Read anew in each round, since the packs granted in earlier rounds add up.
        const auto before = Holdings(*driver->SavedState());
        driver->Errors().Allow("Cannot access");
        // The counter falls on renames only, as other operations stop at the first condition. With
        // 2, the ledger and one state file get through and the third rename fails, as do all after
        // it.
        engine::FileSystem::Current().SetFaultRule([left = renames](engine::FileOperation operation, auto&) mutable {
            return operation == engine::FileOperation::Rename && left-- <= 0;
        });
        Buy(Pack);
        driver->EndWithoutQuitting();

        Start();
        // Without the first rename the ledger never recorded the purchase, so nothing is owed.
        // From one rename on, the pack is there after the restart, exactly once.
        const auto expected = renames == 0 ? before : WithPack(before);
        EXPECT_EQ(Holdings(*driver->SavedState()), expected) << renames;
        EXPECT_EQ(User().money.GetViewValue(), expected[0]) << "no window will release it";
        EXPECT_EQ(PendingCount(), 0u);
    }
}

TEST_F(Purchases, WhileSavingIsOffAPurchaseStaysPendingAndAMoneyboxPaysWhatItHolds)
{
    Start();
    Game().UserController().DeprecateSaveUser();
    const int before = User().money.GetValue();
    Buy(PurchaseController::MoneyboxProductId);
    EXPECT_EQ(User().money.GetValue(), before);
    EXPECT_EQ(PendingCount(), 1u);

    // The test keeps its own pointer to the moneybox, to see it emptied after the payout.
    const auto moneybox = std::make_shared<MoneyboxEventData>();
    moneybox->AccumulatedAmount = 3200;
    Launch();
    driver->WaitUntil([] { return FindService<PurchaseController>() && Views().CurrentScene() == Scene::World; });
    // The moneybox has to be in place before the next frames, in which the purchase left pending
    // by the earlier run is granted and pays out its 3200.
    User().events.Active = {moneybox};
    driver->Step(10);
    EXPECT_EQ(User().money.GetValue(), before + 3200);
    EXPECT_EQ(moneybox->AccumulatedAmount, 0);
    EXPECT_EQ(PendingCount(), 0u);
}

TEST_F(Purchases, HardMoneyBuysABoosterPackOnlyWhenThereIsEnough)
{
    Start();
    // A copy, so the prices set below leave the config as it is.
    StartBoosterModel pack = Config().Boosters.StartBoosters.front();
    const int owned = User().FindBooster(pack.type)->Value();
    pack.price.SetValue(User().money.GetValue() + 1);
    EXPECT_FALSE(Controller().TryPurchase(pack));

    // A price equal to the whole balance is still affordable and leaves exactly 0; one more was
    // refused above.
    pack.price.SetValue(User().money.GetValue());
    EXPECT_TRUE(Controller().TryPurchase(pack));
    const auto saved = driver->SavedState();
    EXPECT_EQ(saved->money.GetValue(), 0);
    EXPECT_EQ(saved->FindBooster(pack.type)->Value(), owned + pack.amountInPack);
    EXPECT_THAT(Events("virtualpurchase"), SizeIs(1));
}

class Adverts : public support::ServicesTest {
protected:
    static BaseAdvertisingController& Controller() { return Game().AdvertisingController(); }

    /// The places that may offer a video, by their first letters.
    static std::string OpenPlaces()
    {
        // The letters come in the order of the enum, which the expected strings must follow.
        std::string letters;
        for (const auto place : engine::EnumValues<AdPlacementType>())
            if (Controller().AdPlacementAvailable(place))
                letters += EnumName(place).front();
        return letters;
    }
};

TEST_F(Adverts, OnlyAVideoThatIsWatchedToItsEndIsRewarded)
{
    Start();
    std::vector<BaseAdResult> results;
    const auto show = [&] {
        Controller().ShowAd(AdType::Rewarded, [&](BaseAdResult result) { results.push_back(result); });
    };

    show();
    driver->Advance(2);
    driver->ScreenshotsInEveryShape("advert_card");
    EXPECT_THAT(results, IsEmpty());
    // The video has now run for 5.1 s and ended by itself; after 2 s there was no result yet.
    driver->Advance(3.1);
    show();
    driver->TapWhenReady("AdvertCard/Close");
    // With nothing loaded the callback is still called, at once and with an empty result, so a
    // caller is never left waiting.
    driver->Sandbox().Adverts().SetLoaded(false);
    show();
    EXPECT_THAT(results, ElementsAre(BaseAdResult{true, true, true}, BaseAdResult{true, true, false}, BaseAdResult{}));
}

TEST_F(Adverts, OffersFollowTheLevelGatesAndTheDailyCaps)
{
    Start();
    ADConfig& config = Config().ADConfig;
    config.StartAfterLevel = 1;
    config.StartMath3AfterLevel = 2;
    config.MaxRewards[1].StartFromLevel = 2;
    // Level 1 opens three places and level 2 the fourth. Halving the level picks the reward: 0 and
    // 1 give entry 0, and 2 gives entry 1, whose start was set to 2 above. The increment sits in
    // the last check, so both checks see the same level.
    for (int level = 0; const char* places : {"", "WOL", "WOLS"}) {
        User().SetMaxCompletedMatch3Level(level);
        EXPECT_EQ(OpenPlaces(), places);
        EXPECT_EQ(Controller().GetMaxRewardForCurrentLevel(), config.MaxRewards[level++ / 2].Reward);
    }

    const auto enterWorldAfterDays = [&](int days) {
        // A day in milliseconds, multiplied as int, which holds up to 24 days.
        ServerController::SetCheatOffset(days * 86'400'000);
        Views().SceneShown.Raise(Scene::World);
    };
    enterWorldAfterDays(0);
    User().adState.AdWatchedCount = User().adState.StartMatch3AdWatchedCount = config.MaxWatchingInDay;
    // With both counts at the cap only L stays open. Setting the clock back a day doesn't lift the
    // cap; the next day does.
    for (const int days : {0, -1, 1}) {
        enterWorldAfterDays(days);
        EXPECT_EQ(OpenPlaces(), days > 0 ? "WOLS" : "L");
    }
}

} // namespace
} // namespace game
