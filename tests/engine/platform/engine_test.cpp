/*
 * Tests the engine's outer shell, meaning web addresses, window size, focus, full screen and the
 * main loop, and then the EngineDriver that other tests lean on. Most tests run in the driver's
 * virtual time; the loop test calls Run itself to check its pace, and the full-screen test sends
 * SDL events to a window of its own.
 */
#include "engine/input/input.h"
#include "engine/platform/desktop_window.h"
#include "engine/time/scheduler.h"
#include "engine/ui/controls/button.h"
#include "engine/workers/workers.h"
#include "support/engine/engine_driver.h"

#include <SDL.h>

#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// The pointer is taken by value so that the coroutine keeps the counter alive while it is
// suspended. The count goes up only after each job has ended.
Task<> SlowWorkTwice(std::shared_ptr<int> finished)
{
    for (int i = 0; i < 2; ++i) {
        co_await Workers::Current().Run([] { std::this_thread::sleep_for(20ms); });
        ++*finished;
    }
}

TEST(EngineTest, OnlyWebAddressesAreOpened)
{
    support::EngineDriver driver;
    // Refused are other schemes, options and paths, addresses with nothing after the scheme, and
    // those holding a space or a line break. The scheme is matched whatever its case, and only the
    // accepted address is recorded.
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "javascript://x", "https://", "http", "",
                            "http://a b", "https://a\n", "ftp://http://a"})
        EXPECT_FALSE(driver.GetDesktop().OpenUrl(url)) << url;
    EXPECT_TRUE(driver.GetDesktop().OpenUrl("HTTPS://example.org/a?b=c&d"));
    EXPECT_THAT(driver.GetDesktop().OpenedUrls(), testing::ElementsAre("HTTPS://example.org/a?b=c&d"));
}

TEST(EngineTest, AWindowTooLargeForItsDisplayKeepsItsShape)
{
    struct Case {
        glm::ivec2 wanted, usable, fitted;
    };
    // The tighter side sets the scale: 1280x720 in a width of 1024 gives a height of 1024 × 720 /
    // 1280 = 576, and in a height of 700 a width of 1244. A window that fits is not enlarged.
    for (const auto& [wanted, usable, fitted] : {
             Case{{1280, 720}, {1024, 740}, {1024, 576}}, // a 4:3 screen less its panel
             Case{{1280, 720}, {2560, 1040}, {1280, 720}}, Case{{1280, 720}, {1280, 700}, {1244, 700}},
             Case{{800, 500}, {0, 0}, {800, 500}}, // a display that cannot tell
         })
        EXPECT_EQ(FitWithin(wanted, usable), fitted)
            << wanted.x << "x" << wanted.y << " in " << usable.x << "x" << usable.y;
}

TEST(EngineTest, LosingTheFocusIsToldOnceAndLetsGoOfThePointer)
{
    support::EngineDriver driver;
    std::vector<bool> changes;
    driver.GetEngine().FocusChanged.Connect([&](bool focused) { changes.push_back(focused); });

    driver.Press({5, 5});
    // The driver starts focused, so the first true changes nothing, nor does the second false. The
    // button pressed before stays released even when the focus returns.
    for (const bool focused : {true, false, false, true})
        driver.SetFocus(focused);

    EXPECT_THAT(changes, testing::ElementsAre(false, true));
    EXPECT_FALSE(driver.GetEngine().GetInput().IsHeld(MouseButton::Left));
}

TEST(EngineTest, F11SwitchesFullScreenButNotWithControlWhichTheWorldEditorHas)
{
    DesktopWindow window(DesktopWindow::Kind::Offscreen, "Full screen", {64, 64});
    // The window just made has the highest number of those there are.
    SDL_Window* made = nullptr;
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* each = SDL_GetWindowFromID(id))
            made = each;
    ASSERT_TRUE(made);
    const auto pressF11 = [&](Uint16 modifiers) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        // The event carries the window's own id, so that it counts as meant for this window.
        event.key.windowID = SDL_GetWindowID(made);
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = SDLK_F11;
        event.key.keysym.scancode = SDL_SCANCODE_F11;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
        // Polls until the queue is empty, so the key has been handled before the flags are read.
        while (window.Poll()) {
        }
        // SDL's desktop full-screen flag contains this bit as well, so the test holds for either
        // mode.
        return (SDL_GetWindowFlags(made) & SDL_WINDOW_FULLSCREEN) != 0;
    };
    EXPECT_FALSE(pressF11(KMOD_LCTRL));
    EXPECT_FALSE(pressF11(KMOD_RCTRL));
    // Each press starts from the state the last one left, so the order of these lines matters.
    EXPECT_TRUE(pressF11(KMOD_NONE));
    EXPECT_TRUE(pressF11(KMOD_RCTRL)) << "and Control does not switch it back either";
    EXPECT_FALSE(pressF11(KMOD_NONE));
}

TEST(EngineTest, TheLoopKeepsItsRateWithoutSpinningAndFinishesWhatQuittingStarts)
{
    support::EngineDriver driver;
    Engine& engine = driver.GetEngine();
    const auto finished = std::make_shared<int>(0);
    // The task is not kept, so its work must go on without an owner and be finished by the time
    // Quit returns.
    engine.Quitting.Connect([&] { SlowWorkTwice(finished); });
    After(&driver.Root(), 0.2, [&] { engine.Handle(QuitRequested()); });

    engine.SetTargetFrameRate(30);
    engine.Run();
    engine.Quit();

    // 0.2 seconds at 30 frames a second are 6 frames, with a little room; a loop that did not wait
    // between frames would count far more.
    EXPECT_LE(Scheduler::Current().Frame(), 8);
    EXPECT_EQ(*finished, 2);
}

TEST(EngineDriverTest, WorkOnOtherThreadsTakesNoVirtualTimeAndWaitsHaveALimit)
{
    support::EngineDriver driver;
    // The two sleeps take 40 ms of real time, about as long as the limit of 2.5 frames, yet none
    // of it may count against that limit. A Delay of 2 seconds does run on virtual time and so
    // passes its limit of 1.
    driver.Await(SlowWorkTwice(std::make_shared<int>()), 2.5 * support::EngineDriver::FrameSeconds);
    EXPECT_THROW(driver.Await(Delay(2), 1), support::DriverFailure);
}

TEST(EngineDriverTest, ATapFailsWhereAPlayerCouldNotMakeIt)
{
    support::EngineDriver driver;
    // "Lid" is larger than "Under", lies at the same place and comes after it, so it takes the
    // taps meant for "Under".
    driver.Build(R"({"Camera": {}, "children": [{"Canvas": {}, "children": [
        {"name": "Free", "position": [-300, 0], "size": 100, "Button": {}, "children": [{"name": "Caption"}]},
        {"name": "Under", "size": 100, "Button": {}},
        {"name": "Lid", "size": 200, "Button": {}},
        {"name": "Off", "position": [300, 0], "size": 100, "Button": {"interactable": false}},
        {"name": "Away", "position": [3000, 0], "size": 100, "Button": {}}]}]})");
    driver.Step();
    int clicks = 0;
    for (Button* button : driver.Root().GetAllInChildren<Button>())
        button->Clicked.Connect([&] { ++clicks; });

    for (const auto& [path, reason] : {std::pair("Under", "Lid"), {"Off", "disabled"}, {"Away", "off the screen"}})
        EXPECT_THAT([&] { driver.Tap(path); },
                    testing::ThrowsMessage<support::DriverFailure>(testing::HasSubstr(reason)));
    EXPECT_EQ(clicks, 0);

    // The caption has no button of its own; the tap reaches that of its parent, "Free".
    driver.Tap("Free/Caption");
    After(&driver.Root(), 1, [&] { driver.Require("Lid").Destroy(); });
    // Waits through the second until "Lid" is destroyed, then taps, which makes the second click.
    driver.TapWhenReady("Under");
    EXPECT_EQ(clicks, 2);
}

TEST(EngineDriverTest, PathsMeanActiveNodes)
{
    support::EngineDriver driver;
    // The first "Window" is inactive and is passed over although "Close" is its direct child; the
    // second has no such child. The third matches, which shows that a path may skip levels, here
    // "Frame".
    driver.Build(R"({"children": [
        {"name": "Window", "active": false, "children": [{"name": "Close"}]},
        {"name": "Window"},
        {"name": "Window", "children": [{"name": "Frame", "children": [{"name": "Close"}]}]}]})");
    EXPECT_EQ(driver.Require("Window/Close").Parent()->Name(), "Frame");
    EXPECT_THROW(driver.WaitFor("Close/Window", 0.1), support::DriverFailure);
}

} // namespace
} // namespace engine
