/*
 * Plays the game's service windows as a player would, by taps, typing and the Escape key, and then
 * checks the texts shown, the saved state and what the test server received. Player brings a game
 * to its home screen with the server already recording, so the tests can read back the actions
 * reported under a name, in order. Where something must outlast a run, games are started one after
 * another over the same temporary folder, and the end of a scope is what quits the earlier one.
 */
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/scene/template.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/windows/common_element_purchase_window_controller.h"
#include "gui/windows/hard_update_reward_window_controller.h"
#include "gui/windows/no_internet_window_controller.h"
#include "meta/economy/rewards/reward_item_presenter.h"
#include "model/config/reward_items.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "sandbox/local_server.h"
#include "services/clock/internet_controller.h"
#include "support/game/game_driver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace game {
namespace {

using Texts = std::vector<std::string>;

/// The game on its home screen, with an ear on what it tells the statistics server.
class Player : public support::GameDriver {
public:
    explicit Player(support::GameOptions options = {}) : GameDriver(std::move(options))
    {
        // Recording has to begin before the start, or the requests sent on the way to the home
        // screen would be lost to Reported.
        Sandbox().Server().StartRecording();
        StartToHome();
    }

    // Waiting for the window before returning lets the test go straight on to tap inside it.
    void TapInto(std::string_view path, Window window, Where where = Where::current())
    {
        Tap(path, where);
        WaitForWindow(window, where);
    }

    // The server's answer changes at once, but the game learns of it only by its own check.
    // Without the wait, a tap that follows could still be decided on the old state.
    void SetOnline(bool online)
    {
        using sandbox::ServerFault;
        Sandbox().Server().SetFaultRule([=](auto&) { return online ? ServerFault::None : ServerFault::Unavailable; });
        WaitUntil([=] { return Hub().InternetController().CheckInternet() == online; });
    }

    std::string TextOf(std::string_view path) { return Require(path).Require<Label>().Text(); }

    // A page must have been opened before, since the last one is taken unconditionally. Only the
    // part after the platform's own prefix is returned, such as "/terms-of-service.html".
    std::string LastPage() { return GetDesktop().OpenedUrls().back().substr(Sandbox().Platform().pagesUrl.size()); }

    /// What the first group of `pattern` catches in each event of that type, once the outbox has been posted.
    Texts Reported(std::string_view type, const std::string& pattern)
    {
        Advance(30, 0.25);
        Texts found;
        const std::regex expression(pattern);
        // A body that doesn't match is passed over without a failure, and a body counts once even
        // if the pattern occurs in it twice. The result can therefore be shorter than the list of
        // requests. The pattern needs a group, as match[1] is empty without one.
        for (const sandbox::ServerRequest& request : Sandbox().Server().Requests(type))
            if (std::smatch match; std::regex_search(request.body, match, expression))
                found.push_back(match[1]);
        return found;
    }

    // For "settings", a body holding "&action=open&attempts=1&name=settings&" yields "open". The
    // closing "&" keeps a longer name that merely begins the same from matching. The name goes
    // into the expression unescaped, so it must hold plain characters only.
    Texts ActionsOf(const std::string& name)
    {
        return Reported("actions", "&action=(\\w+)&attempts=\\d+&name=" + name + "&");
    }
};

struct Opener final : Object, IWindowClosedCallbackReceiver {
    void OnWindowClosed(Window window, bool success) override
    {
        // Other windows may report here as well; just the purchase counts, so the list holds one
        // entry for each closing of it, true if the player bought.
        if (window == Window::CommonPurchase)
            outcomes.push_back(success);
    }

    std::vector<bool> outcomes;
};

// The price is in the same coins as User().money: Offer(coins, 1) spends all the player has.
ElementPurchaseParameter Offer(int price, int count)
{
    TipPurchaseModel tip;
    tip.price.SetValue(price);
    return {{tip, engine::Assets::Current().GetSprite("icon_info"), count},
            "HiddenWindow_hint_title",
            "HiddenWindow_hint_desc"};
}

TEST(ServiceWindows, SettingsAreReportedOnceAndOutlastTheRun)
{
    const support::TemporaryFolder folder;
    const support::GameOptions options{.driver = {.dataFolder = folder.Path()}};
    {
        Player game(options);
        game.TapInto("SettingsButton/Button", Window::Settings);
        game.Tap("Settings/Music");
        game.Tap("Settings/Rate");
        // Addresses are compared as plain text, so the order of their parameters matters: the
        // settings put the id first, the rating window the language.
        EXPECT_EQ(game.LastPage(), "/store/apps/details?id=com.brambleford.game&hl=en");

        // The button switches between two languages and the game starts in English, so an odd
        // number of taps is needed to end in Russian, which the second run must find again.
        for (const char* title : {"Настройки", "Settings", "Настройки"}) {
            game.Tap("Settings/Language");
            EXPECT_EQ(game.TextOf("Settings/Title"), title);
        }
        game.Tap("Settings/Close");
        // The three language taps leave no action under this name; the single taps on music and
        // rating leave one each.
        EXPECT_EQ(game.ActionsOf("settings"), (Texts{"open", "show", "music", "rate", "close", "hide"}));
    }
    Player game(options);
    EXPECT_EQ(engine::Localization::Current().Language(), "Russian");
    game.TapInto("SettingsButton/Button", Window::Settings);
    // Music was tapped once and so is off; the sounds were not touched and must have kept their
    // initial state.
    EXPECT_FALSE(game.Require("Settings/Music").Require<Toggle>().IsOn());
    EXPECT_TRUE(game.Require("Settings/Sounds").Require<Toggle>().IsOn());
    EXPECT_EQ(game.Require("Settings/Flag").Require<Image>().GetSprite()->name, "flag_russian");
}

TEST(ServiceWindows, PersonalDataIsCopiedAndOnlyWebPagesAreOpened)
{
    // The address of the privacy page is replaced by one that is not a web page, to see that its
    // button opens nothing.
    Player game({.prepare = [] { Config().GlobalConfig.PrivacyURL = "file:///etc/passwd"; }});
    game.Open(Window::Settings);
    game.TapInto("Settings/PersonalData", Window::PlayerData);

    game.Tap("PlayerData/Copy");
    EXPECT_EQ(game.GetDesktop().Clipboard(),
              fmt::format("{}; {}; Content version: {}", User().statisticData.userId, CoreApplication::Version,
                          CoreApplication::GetIntAppVersion()));
    // The order matters: Terms opens a page, Privacy must not, so the last page opened is still
    // that of the terms. Tapped the other way round, the check would pass whatever Privacy did.
    game.Tap("PlayerData/Terms");
    game.Tap("PlayerData/Privacy");
    EXPECT_EQ(game.LastPage(), "/terms-of-service.html");

    game.TapInto("PlayerData/Delete", Window::DeletePlayerData);
    // Refusing leads back one window at a time, to the personal data and from there to the
    // settings.
    game.TapInto("DeletePlayerData/No", Window::PlayerData);
    game.TapInto("PlayerData/Close", Window::Settings);
}

TEST(ServiceWindows, DataIsDeletedOnlyOnceTheServerKnows)
{
    const support::TemporaryFolder folder;
    const auto save = folder.Path() / "state.json";
    {
        Player game({.driver = {.dataFolder = folder.Path()}});
        game.Open(Window::DeletePlayerData);
        // Offline, the answer Yes must leave both stores alone: the save file and the settings
        // with the accepted policy.
        game.SetOnline(false);
        game.TapInto("DeletePlayerData/Yes", Window::NoInternet);
        EXPECT_TRUE(std::filesystem::exists(save));
        EXPECT_TRUE(engine::SettingsStore::Current().HasKey("AcceptPolicy"));

        game.SetOnline(true);
        // Retry only leads back to the question, so Yes is tapped a second time. The server must
        // still have just one deletion on record.
        game.TapWhenReady("NoInternet/Retry");
        game.WaitForWindow(Window::DeletePlayerData);
        game.Tap("DeletePlayerData/Yes");
        game.WaitUntil([&] { return game.GetEngine().IsQuitRequested(); });
        EXPECT_EQ(game.Sandbox().Server().Requests("deleted_user").size(), 1u);
    }
    // Checked after the game has ended, because a save written while quitting would bring the file
    // back.
    EXPECT_FALSE(std::filesystem::exists(save));

    // A plain driver is used because Player would play on to the home screen from its constructor.
    // Being asked for the policy again shows that the settings were deleted along with the save.
    support::GameDriver again({.driver = {.dataFolder = folder.Path()}, .firstRun = true});
    again.WaitFor("AcceptPolicys");
}

TEST(ServiceWindows, EscapeClosesTheTopWindowAsItsCloseButtonDoes)
{
    Player game;
    // With no window open, the key has nothing to close and must not open one either.
    game.PressKey(engine::Key::Escape);
    game.Step(2);
    EXPECT_FALSE(Views().IsShowingAnyWindow());

    game.TapInto("SettingsButton/Button", Window::Settings);
    game.TapInto("Settings/PersonalData", Window::PlayerData);
    game.PressKey(engine::Key::Escape);
    game.WaitForWindow(Window::Settings);

    // A lesson step that holds the input holds the back key too.
    Views().SetInputEnabled(false);
    // The second that follows gives the window time to close, if the key were to get through.
    game.PressKey(engine::Key::Escape);
    game.Advance(1);
    EXPECT_EQ(Views().TopWindow(), Window::Settings);

    Views().SetInputEnabled(true);
    game.PressKey(engine::Key::Escape);
    game.WaitForNoWindow();
    // The list holds a single "close", though no close button was tapped: the key reports as the
    // button does. The press while the input was held adds nothing, and "hide", "show" in the
    // middle come from the visit to the personal data.
    EXPECT_EQ(game.ActionsOf("settings"), (Texts{"open", "show", "personal_data", "hide", "show", "close", "hide"}));
}

TEST(ServiceWindows, ReportWaitsForTheConnectionBehindOneNoInternetWindow)
{
    Player game;
    game.Open(Window::Settings);
    game.TapInto("Settings/Report", Window::SendError);
    // An empty report can't be sent; the button becomes usable once something has been typed.
    EXPECT_FALSE(game.CanTap("SendError/Send"));
    game.Type("lost");
    game.SetOnline(false);
    game.TapInto("SendError/Send", Window::NoInternet);

    game.Tap("NoInternet/Retry");
    game.Advance(2);
    EXPECT_EQ(Views().TopWindow(), Window::NoInternet);

    game.SetOnline(true);
    game.TapInto("NoInternet/Retry", Window::SendError);
    game.TapInto("SendError/Close", Window::Settings);
    // The failed retry hides the window and shows it again, hence "retry", "hide", "show"; the
    // second retry ends with "hide". Two windows at once would show as two "show" in a row.
    EXPECT_EQ(game.ActionsOf("connection"), (Texts{"show", "retry", "hide", "show", "retry", "hide"}));
    // The report window is hidden while the connection is missing and shown again afterwards,
    // before the player closes it.
    EXPECT_EQ(game.ActionsOf("report_problem"), (Texts{"show", "hide", "show", "close", "hide"}));
}

TEST(ServiceWindows, NoInternetWindowOfStartUpIsOnlyDismissedByEitherButton)
{
    Player game;
    for (const char* button : {"NoInternet/Retry", "NoInternet/Close"}) {
        // Made directly on the canvas instead of through Views().Open or a tap, so neither button
        // has a window to go back to. It removes itself after hiding, so the reference must not be
        // used after the Advance below.
        auto& window = engine::Instantiate<NoInternetWindowController>("NoInternet", Views().MainCanvas().GetNode());
        int hides = 0;
        window.IsHide.Connect([&] { ++hides; });
        window.Show();
        game.TapWhenReady(button);
        game.Advance(1);
        EXPECT_EQ(hides, 1);
        EXPECT_FALSE(game.Find("NoInternet"));
        EXPECT_FALSE(Views().IsShowingAnyWindow());
    }
}

TEST(ServiceWindows, LastStarTappedChoosesBetweenStoreAndFeedback)
{
    Player game;
    game.Open(Window::RateUs);
    // The later tap replaces the earlier: 2 then 5 stars offers the store, and 5 then 4 further
    // down offers the feedback.
    game.Tap("RateUs/Star2");
    game.Tap("RateUs/Star5");
    EXPECT_FALSE(game.Find("RateUs/Feedback"));
    game.Tap("RateUs/Rate");
    EXPECT_EQ(game.LastPage(), "/store/apps/details?hl=en&id=com.brambleford.game");
    // Reads the time of the rating and sets it back to 0 in one go, so that the check after the
    // feedback proves that this way writes it too.
    EXPECT_GT(std::exchange(User().lastRateUsCheck, 0), 0);
    game.WaitForNoWindow();

    game.Open(Window::RateUs);
    game.Tap("RateUs/Star5");
    game.Tap("RateUs/Star4");
    EXPECT_FALSE(game.Find("RateUs/Rate"));
    game.TapInto("RateUs/Feedback", Window::SendFeedback);

    // Both messages fall within the five seconds in which a repeated error is dropped.
    for (const char* message : {"More palms", "And a hammock"}) {
        game.TypeInto("SendFeedback/Message", message);
        game.TapInto("SendFeedback/Send", Window::Success);
        game.Tap("Success/Ok");
        game.Open(Window::SendFeedback);
    }
    EXPECT_GT(User().lastRateUsCheck, 0);
    // The group runs up to the next "&", so it holds the whole message together with the prefix
    // the game puts before it.
    EXPECT_EQ(game.Reported("error", "error_condition=feedback&error_stack=([^&]*)"),
              (Texts{"not_used::More palms", "not_used::And a hammock"}));
}

TEST(ServiceWindows, UpdatingFromTheStorePaysOnce)
{
    const support::TemporaryFolder folder;
    const support::TemporaryFolder server;
    const support::GameOptions options{.driver = {.dataFolder = folder.Path()},
                                       .sandbox = {.staticFolder = server.Path()},
                                       .prepare = [] { Config().HardUpdateCondition.LevelTrigger = 0; }};
    const auto announcement = server.Path() / "projects/brambleford/hard_update.json";
    std::filesystem::create_directories(announcement.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the first game asks for it. 9000000 reads as version 9.0.0, well above the game's own
    // 1000100.
    std::ofstream(announcement) << R"({"StoreVersion": 9000000})";
    int coins = 0;
    {
        Player game(options);
        coins = User().money.GetValue();
        game.WaitForWindow(Window::HardUpdate);
        game.Tap("HardUpdate/Update");
        EXPECT_TRUE(game.LastPage().starts_with("/store/apps/details"));
        // Going to the store doesn't dismiss the window.
        EXPECT_TRUE(Views().IsShowing(Window::HardUpdate));
    }
    // With the announcement gone, the next start over the same save is taken for the updated game
    // and offers the reward.
    std::filesystem::remove(announcement);
    {
        Player game(options);
        game.WaitForWindow(Window::HardUpdateReward);
        EXPECT_EQ(game.TextOf("HardUpdateReward/Coins"), "<sprite=0> 100");
        game.TapInto("HardUpdateReward/Accept", Window::Reward);
        // This run ends without the save that quitting makes, so the coins and the fact that they
        // were paid must already be on disk. The third run checks both.
        game.EndWithoutQuitting();
    }
    Player game(options);
    game.Advance(3);
    EXPECT_FALSE(Views().IsShowing(Window::HardUpdateReward));
    EXPECT_EQ(User().money.GetValue(), coins + 100);
}

TEST(ServiceWindows, TimeOfUnlimitedLivesCountsWholeDaysAsHoursInEachLanguage)
{
    struct Case {
        int minutes;
        const char* english;
        const char* russian;
    };
    const support::EngineDriver driver;
    engine::Localization& terms = engine::Localization::Current();
    // The cases cover minutes alone, whole hours without a "0M", both together, and a full day:
    // 1440 minutes stay 24 hours. In Russian a no-break space keeps a number and its unit on one
    // line.
    for (const Case& time : {Case{30, "30M", "30\u00a0мин"},
                             {120, "2H", "2\u00a0ч"},
                             {90, "1H:30M", "1\u00a0ч 30\u00a0мин"},
                             {1440, "24H", "24\u00a0ч"}}) {
        // Formats anew at each call, so the same lambda gives the text of whichever language was
        // set just before.
        const auto text = [&] { return RewardItemPresenter::TimeFormat(std::chrono::minutes(time.minutes)); };
        terms.SetLanguage("Russian");
        EXPECT_EQ(text(), time.russian);
        terms.SetLanguage("English");
        EXPECT_EQ(text(), time.english);
    }
}

TEST(ServiceWindows, PurchaseTellsItsOpenerAndComesBackFromTheBank)
{
    Player game;
    Opener opener;
    const int coins = User().money.GetValue();

    // The price is exactly what the player has, which must be enough. It also leaves 0 coins, so
    // the next offer, at 10, can't be paid and leads to the bank.
    game.Open(Window::CommonPurchase, Offer(coins, 1), &opener);
    EXPECT_FALSE(game.Find("CommonPurchase/Count"));
    game.Tap("CommonPurchase/Buy");
    EXPECT_EQ(User().money.GetValue(), 0);
    game.WaitForNoWindow();

    game.Open(Window::CommonPurchase, Offer(10, 3), &opener);
    game.TapInto("CommonPurchase/Buy", Window::Bank);
    game.TapInto("Bank/Close", Window::CommonPurchase);
    EXPECT_EQ(game.TextOf("CommonPurchase/Count"), "X3");
    game.Tap("CommonPurchase/Close");
    // One entry for the purchase and one for closing without it; the detour to the bank in between
    // adds none.
    EXPECT_EQ(opener.outcomes, (std::vector{true, false}));
}

TEST(ServiceWindows, VideoPaysOnlyWhenWatchedAndMoreForTheLastOfTheDay)
{
    struct Case {
        int watchedBefore;
        bool hasLastReward;
        int coins;
    };
    // Five videos make up a day. After 3, the next is the fourth and pays 25; after 4, it is the
    // last and pays 75, unless no last reward is configured, when it pays 25 again.
    for (const Case& test : {Case{3, true, 25}, Case{4, true, 75}, Case{4, false, 25}}) {
        Player game;
        User().adState.AdWatchedCount = test.watchedBefore;
        if (!test.hasLastReward)
            Config().ADConfig.MaxRewards.clear();
        const int coins = User().money.GetValue();

        game.Open(Window::VideoReward, std::string("map"));
        EXPECT_EQ(game.TextOf("VideoReward/Progress/Label"), fmt::format("{}/5", test.watchedBefore));
        game.Tap("VideoReward/Watch");
        // The first advert is closed early, and the second is left to run to its end. The coins
        // are compared after the second has begun, so they show that the first paid nothing.
        game.TapWhenReady("AdvertCard/Close");
        game.TapWhenReady("VideoReward/Watch");
        EXPECT_EQ(User().money.GetValue(), coins);

        game.WaitForWindow(Window::Reward);
        // Coins and count are read from the save, not from the running game. Two adverts were
        // started, but the count rises by one.
        const auto saved = game.SavedState();
        EXPECT_EQ(saved->money.GetValue(), coins + test.coins);
        EXPECT_EQ(saved->adState.AdWatchedCount, test.watchedBefore + 1);
    }
}

TEST(ServiceWindows, TextsPutTogetherInCodeFollowALiveChangeOfLanguage)
{
    struct Case {
        Window window;
        const char* path;
        const char* english;
        const char* russian;
    };
    Player game;
    User().life.Value = 2;
    engine::Localization& terms = engine::Localization::Current();
    for (const Case& test :
         {Case{Window::PlayerData, "PlayerData/GameVersion", "Game version: ", "Версия игры: "},
          {Window::VideoReward, "VideoReward/Text", "Watch a video and get 25", "За просмотр видео: 25"},
          {Window::LivesRestore, "LivesRestore/Buy/Label", "Refill all <", "Восполнить <"}}) {
        game.Open(test.window);
        // Only the beginnings are compared, as a version number or a price may follow. The
        // streamed text shows what was really there if the check fails.
        EXPECT_TRUE(game.TextOf(test.path).starts_with(test.english)) << game.TextOf(test.path);
        terms.SetLanguage("Russian");
        EXPECT_TRUE(game.TextOf(test.path).starts_with(test.russian)) << game.TextOf(test.path);
        // Back to English before the next round, which expects its window to open in that
        // language.
        terms.SetLanguage("English");
        Views().Hide(test.window);
        game.WaitForNoWindow();
    }
}

TEST(ServiceWindows, Screenshots)
{
    Player game;
    User().adState.AdWatchedCount = 2;
    const auto gift = std::make_shared<RewardModel>();
    gift->rewards = {std::make_shared<EndlessLiveRewardItem>(90)};

    // Some texts are put together when a window opens, so each is opened anew in each language.
    for (const char* language : {"English", "Russian"}) {
        User().SetCurrentLanguage(language);
        // The pack lets one lambda serve windows that open without an argument and those that need
        // one, such as the offer. Each window is hidden before the next opens, so that no picture
        // shows two.
        const auto picture = [&](Window window, auto... argument) {
            game.Open(window, argument...);
            // Typed in both alphabets, so that the picture shows Latin and Cyrillic letters in the
            // input field whatever the language.
            if (window == Window::SendError)
                game.Type("The parrot ate my last move. Попугай съел мой последний ход!");
            game.Advance(1);
            game.ScreenshotsInThisLanguage(EnumName(window));
            Views().Hide(window);
            game.WaitForNoWindow();
        };
        for (const Window window : {Window::Settings, Window::PlayerData, Window::DeletePlayerData, Window::NoInternet,
                                    Window::HardUpdate, Window::RateUs, Window::SendError, Window::SendFeedback,
                                    Window::Success, Window::VideoReward, Window::PreWatch})
            picture(window);
        picture(Window::HardUpdateReward, HardUpdateRewardWindowParams{gift});
        picture(Window::CommonPurchase, Offer(190, 3));
    }
}

} // namespace
} // namespace game
