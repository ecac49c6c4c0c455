#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "support/game/game_driver.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

struct Opener final : BaseController, IWindowClosedCallbackReceiver {
    void OnWindowClosed(Window window, bool success) override { outcomes.emplace_back(window, success); }
    std::vector<std::pair<Window, bool>> outcomes;
};

struct Windows : ::testing::Test {
    Windows() { game.StartToHome(); }
    support::GameDriver game;
};

TEST_F(Windows, WaitTheirTurnByValueAndOnlyTheTopOneCloses)
{
    Opener opener;
    Views().Show(Window::SkipMiniGame, std::string("puzzle"), &opener);
    Views().Show(Window::ComingSoon);
    Views().Show(Window::ComingSoon);
    game.WaitForWindow(Window::ComingSoon);
    game.ScreenshotsInEveryShape("ComingSoon");

    Views().Hide(Window::SkipMiniGame);
    game.Tap("ComingSoon/Continue");
    game.WaitForWindow(Window::SkipMiniGame);
    game.ScreenshotsInEveryShape("SkipMiniGame");
    game.Tap("SkipMiniGame/Skip");
    game.WaitForNoWindow();
    EXPECT_THAT(opener.outcomes, ElementsAre(Pair(Window::SkipMiniGame, true)));
    EXPECT_FALSE(Views().IsShowingAnyWindow());
}

TEST_F(Windows, TakeTheHudWithThemAndGiveItBack)
{
    game.Open(Window::ComingSoon);
    EXPECT_FALSE(Views().IsShowing(UiPanel::PlayButton));
    EXPECT_TRUE(Views().IsShowing(UiPanel::BlockingBackground));

    const Task<> hiding = Views().AsyncHide(Window::ComingSoon, false);
    game.Step(3);
    EXPECT_FALSE(Views().IsShowing(UiPanel::PlayButton)) << "the panels wait for the window to be gone";
    game.Await(hiding);
    game.WaitForNoWindow();
    EXPECT_TRUE(game.CanTap("PlayButton/Play"));
}

TEST_F(Windows, APanelThatIsShownWhileItHidesStays)
{
    const BaseUIController* panel = Views().Get(UiPanel::PlayButton);
    Views().Hide(UiPanel::PlayButton);
    game.Step(3);
    Views().Show(UiPanel::PlayButton);
    game.Advance(2);
    EXPECT_EQ(Views().Get(UiPanel::PlayButton), panel);
    EXPECT_TRUE(game.CanTap("PlayButton/Play"));
}

TEST_F(Windows, OneThatOpensWhileInputIsOffStaysDeafUntilItIsOn)
{
    Views().SetInputEnabled(false);
    game.Open(Window::ComingSoon);
    EXPECT_FALSE(game.CanTap("ComingSoon/Close"));
    Views().SetInputEnabled(true);
    game.Tap("ComingSoon/Close");
}

TEST_F(Windows, TheToastAnnouncesEachRecordOnceAndThenMakesWayForTheSales)
{
    for (const char* id : {"Stranger", "Neighbour"})
        User().personages.activated.emplace_back(std::make_shared<PersonagesData::PersonageData>())->id = id;
    Views().Hide(UiPanel::SalesPanel, true);
    Views().Show(UiPanel::NotificationsPanel);
    game.Advance(1);
    game.ScreenshotsInEveryShape("NotificationsPanel");

    game.Advance(5);
    EXPECT_FALSE(Views().IsShowing(UiPanel::SalesPanel));
    game.WaitUntil([] { return Views().IsShowing(UiPanel::SalesPanel); }, 1.5);
    EXPECT_TRUE(User().personages.activated.back()->wasNotificationShown);
}

} // namespace
} // namespace game
