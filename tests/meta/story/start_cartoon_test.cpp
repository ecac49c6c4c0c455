// The introductory film on the desktop: two taps close together skip it, and however it ends it is noted as seen.
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/video/video_player.h"
#include "services/bridges/cartoon_web_view.h"
#include "support/game/game_driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr auto Player = "Cartoon/Player";

class StartCartoon : public ::testing::Test, protected support::GameDriver {
protected:
    StartCartoon()
    {
        StartToHome();
        // Clears any earlier mark, so the later checks on this key tell only what the film in the
        // test itself wrote.
        Settings().DeleteKey("WatchedCartoon");
    }

    static engine::SettingsStore& Settings() { return engine::SettingsStore::Current(); }

    /// The film as start-up plays it, with a close action that counts.
    void Play(std::string video = "intro")
    {
        auto& cartoon = engine::Instantiate<CartoonWebView>("Cartoon", Root());
        // The video is chosen before Init, which is handed the close action; "lost" can stand in
        // for the intro this way.
        cartoon.GetNode().Find("Film")->Require<engine::VideoPlayer>().SetVideo(std::move(video));
        cartoon.Init({}, [this] { ++closed; });
        Advance(0.1);
    }

    float HintAlpha() { return Require("Cartoon/Hint").Require<CanvasGroup>().Alpha(); }

    // Adds up over every Play in one test, so the second film of a test is expected to bring it to
    // 2. The test framework builds a new fixture for each test, which starts it at zero.
    int closed = 0;
};

TEST_F(StartCartoon, OneTapShowsTheHintAndASecondWithinFourSecondsEndsTheFilm)
{
    Play();
    Tap(Player);
    // Still inside the four seconds, so the next tap counts as the second of a pair.
    Advance(3.5);
    EXPECT_GT(HintAlpha(), 0.5f);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(Settings().HasKey("WatchedCartoon"));

    Tap(Player);
    Advance(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Settings().GetString("WatchedCartoon"), "Watched");
    EXPECT_FALSE(Find("Cartoon"));
}

TEST_F(StartCartoon, ATapAfterTheHintHasComeUpOnlyShowsItAgain)
{
    Play();
    Tap(Player);
    // Past the four seconds, so the next tap counts as a first one again.
    Advance(5);
    Tap(Player);
    Advance(0.5);
    EXPECT_EQ(closed, 0);
    // Half a second into a new fade the hint is still under half; a hint left up from the first
    // tap would be above it.
    EXPECT_LT(HintAlpha(), 0.5f) << "the hint comes up from nothing again";
    EXPECT_TRUE(Find(Player));
}

TEST_F(StartCartoon, TheFilmsEndClosesItAndAMissingFilmClosesItAtOnce)
{
    Play();
    // With the 0.1 seconds from Play this is 11.6 seconds in and the film still runs; at 12.6 it
    // must have ended.
    Advance(11.5);
    EXPECT_EQ(closed, 0);
    Advance(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Settings().GetString("WatchedCartoon"), "Watched");

    // Expected before Play, because the error comes during it. The mark is deleted too, so that
    // the check below cannot pass on the one left by the first film.
    Errors().Expect("the video \"lost\" cannot be played");
    Settings().DeleteKey("WatchedCartoon");
    Play("lost");
    EXPECT_EQ(closed, 2) << "the start goes on";
    EXPECT_TRUE(Settings().HasKey("WatchedCartoon"));
    EXPECT_FALSE(Find("Cartoon"));
}

} // namespace
} // namespace game
