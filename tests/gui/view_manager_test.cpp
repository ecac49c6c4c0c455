/*
 * Checks how the view manager queues windows, trades them with the panels of the HUD, blocks input
 * and stops drawing a world that is covered. The Windows fixture starts a game to its home screen
 * for each test, and requests go through the shared Views(). Showing and hiding are animated, so
 * tests step a few frames to look at the middle of a change and wait for the end before they check
 * the result. Opener records the closing of windows, which tells a real close from a request that
 * was ignored.
 */
#include "core/camera_manager.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "gui/layers.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "support/game/game_driver.h"
#include "support/game/minigame_play.h"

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

    // This window is waiting beneath ComingSoon, so the request must do nothing: the window still
    // appears later, and opener gets no outcome from it. One tap on Continue is enough to reach
    // it, which shows that the second request for ComingSoon added no second window.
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

    // The task is kept so that the test can look at the panels after three frames, in the middle
    // of the hiding, and then await the rest.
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
    // The same pointer means that the panel was brought back and not made anew. Two seconds are
    // enough for the interrupted hiding to remove it if it had not been called off.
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
    // Six seconds of advancing have passed with the sales still away, and they must be back within
    // 1.5 more. The flag is read from the last record, so the second toast had its turn too.
    game.WaitUntil([] { return Views().IsShowing(UiPanel::SalesPanel); }, 1.5);
    EXPECT_TRUE(User().personages.activated.back()->wasNotificationShown);
}

TEST_F(Windows, TheToastSlidesWhollyOntoTheScreenAndKeepsToItsEdgeInEveryShape)
{
    for (const char* id : {"Stranger", "Neighbour"})
        User().personages.activated.emplace_back(std::make_shared<PersonagesData::PersonageData>())->id = id;
    Views().Hide(UiPanel::SalesPanel, true);
    Views().Show(UiPanel::NotificationsPanel);
    // From the toast's right side to the screen's, in widths of the toast.
    const auto gapToTheEdge = [&] {
        const auto screen = Views().MainCanvas().GetNode().WorldRect();
        const auto toast = game.Require("NotificationsPanel/Toast").WorldRect();
        // Dividing by the toast's width makes the limits independent of the canvas size. With the
        // screen's edge at 960 and a toast from 500 to 900, the gap is 60 / 400 = 0.15, which
        // passes; a toast that sticks out gives a negative number.
        return (screen.max.x - toast.max.x) / (toast.max.x - toast.min.x);
    };
    game.Advance(1);
    EXPECT_GT(gapToTheEdge(), 0) << "wholly on the screen";
    EXPECT_LT(gapToTheEdge(), 0.2f) << "beside its edge";

    // The second toast changes shape in the middle of its slide.
    game.Advance(2.85);
    for (const glm::ivec2 shape : {glm::ivec2(1680, 720), glm::ivec2(1024, 768)}) {
        game.Resize(shape);
        game.Advance(0.3);
        EXPECT_GT(gapToTheEdge(), 0) << shape.x;
        EXPECT_LT(gapToTheEdge(), 0.2f) << shape.x;
    }
}

/// The world is not drawn behind a window that covers the screen, so such a window must let none of it through: in
/// each shape of screen its frame is the same with the world drawn behind it. Once it closes, the world is drawn again.
TEST_F(Windows, ThoseThatCoverTheScreenHideTheWorldAndLetNoneOfItThrough)
{
    const std::pair<Window, std::string> covering[] = {{Window::RotateMiniGame, "rotate_lighthouse"},
                                                       {Window::Investigation, "cake"},
                                                       {Window::PuzzleMiniGame, "jigsaw_garden_gazebo_puzzle"}};
    Camera& camera = Hub().CameraManager().MainCamera();
    constexpr unsigned WorldBit = 1u << WorldLayer;
    ASSERT_TRUE(camera.CullingMask() & WorldBit);
    for (const auto& [window, id] : covering) {
        game.Open(window, id);
        support::minigames::ReadTutorialPage(game);
        EXPECT_FALSE(camera.CullingMask() & WorldBit) << EnumName(window);
        for (const glm::ivec2 shape : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720)}) {
            game.Resize(shape);
            const engine::Bitmap covered = game.Capture();
            // The count is copied out now because the second capture replaces the statistics of
            // the last frame.
            const int coveredTriangles = engine::RenderSystem::Current().LastFrame().triangles;
            camera.SetCullingMask(camera.CullingMask() | WorldBit);
            const engine::Bitmap drawn = game.Capture();
            // Drawn, or else left out by the renderer itself as hidden beneath the window's opaque backdrop.
            const engine::FrameStatistics& drawnFrame = engine::RenderSystem::Current().LastFrame();
            const int drawnTriangles = drawnFrame.triangles + drawnFrame.hiddenTriangles;
            // The mask goes back to what the view manager had set, so that the next shape starts
            // without the world and the check after Hide sees the manager's own change.
            camera.SetCullingMask(camera.CullingMask() & ~WorldBit);
            // Equal bytes show that nothing of the world comes through the window. The triangle
            // counts are needed as well: without them, a world that was drawn and then painted
            // over would pass.
            EXPECT_TRUE(std::ranges::equal(covered.Bytes(), drawn.Bytes())) << EnumName(window) << " " << shape.x;
            EXPECT_LT(coveredTriangles, drawnTriangles) << "the world is painted behind " << EnumName(window);
        }
        game.Resize({1280, 720});
        Views().Hide(window);
        game.Step();
        // One step after Hide the window is still leaving, and the world must already be drawn
        // behind it.
        EXPECT_TRUE(camera.CullingMask() & WorldBit) << "the world shows as " << EnumName(window) << " begins to leave";
        game.WaitForNoWindow();
    }
}

} // namespace
} // namespace game
