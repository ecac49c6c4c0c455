/*
 * Starts the game under differing conditions (a first run, a slow disk, a broken test level, a
 * server that hardly answers) and checks that it reaches its home screen or ends as it should.
 * Tests of what is saved run two games over one folder, where the end of a scope quits the first.
 * Others stop the start half-way, by waiting for a node or a service, and look at what exists at
 * that moment. The last test needs no game: it checks how version texts become numbers.
 */
#include "core/camera_manager.h"
#include "engine/assets/assets.h"
#include "engine/net/http_client.h"
#include "engine/render/camera.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_system.h"
#include "engine/ui/label.h"
#include "gui/layers.h"
#include "gui/loader/loader_controller.h"
#include "model/state/user_data.h"
#include "sandbox/local_server.h"
#include "services/updates/soft_update_controller.h"
#include "support/game/game_driver.h"
#include "tools/pipe_read_controller.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace game {
namespace {

using support::GameDriver;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// Read as binary, so that two results are equal only if the files are, byte for byte. A file that
// can't be opened reads as an empty string.
std::string Contents(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Tries points over the text's box, a twentieth of its width and height apart, and taps the first
// that lies on the wanted link. A link smaller than such a step can be missed. The search is in
// world coordinates, and only the point found is turned into a screen position. Without a match
// the test fails but goes on.
void TapLink(GameDriver& game, Node& text, std::string_view id)
{
    const Rect box = text.WorldRect();
    for (float y = box.min.y; y < box.max.y; y += box.Size().y / 20)
        for (float x = box.min.x; x < box.max.x; x += box.Size().x / 20)
            if (const auto* link = text.Require<Label>().LinkAt({x, y}); link && link->id == id)
                return game.TapAt(game.ToScreen({x, y}));
    ADD_FAILURE() << "no link " << id;
}

TEST(StartUp, AFirstRunGoesThroughPolicyAndIntroAndASecondKeepsWhatItChanged)
{
    const support::TemporaryFolder folder;
    {
        GameDriver game({.driver = {.dataFolder = folder.Path()}, .firstRun = true});
        game.Advance(2);
        game.Screenshot("Logo");

        game.WaitFor("AcceptPolicys");
        game.Advance(1);
        game.ScreenshotsInEveryShape("AcceptPolicys");
        TapLink(game, game.Require("AcceptPolicys/Text"), "/privacy-policy.html");
        EXPECT_THAT(game.GetDesktop().OpenedUrls(), ElementsAre(EndsWith("/privacy-policy.html")));
        game.Tap("AcceptPolicys/Accept");

        game.WaitFor("Cartoon/Player");
        // The pictures are taken 2.5 s apart, so the names must stay in the order in which the
        // intro plays.
        for (const char* moment : {"Intro.glide", "Intro.island", "Intro.host", "Intro.title"}) {
            game.Advance(2.5);
            game.Screenshot(moment);
        }
        EXPECT_TRUE(FindService<GameController>()) << "loading goes on behind the intro";
        // The game's services exist by now, but no scene may be current while the intro plays.
        EXPECT_EQ(Views().CurrentScene(), Scene::NONE);

        game.StartToHome();
        // Changed last of all, so that it is up to the quit at the end of the scope to save it.
        User().isActiveMusic = false;
    }

    // Also started as a first run, yet the loading screen is awaited without accepting the policy:
    // the folder remembers that this was done.
    GameDriver game({.driver = {.dataFolder = folder.Path()}, .firstRun = true});
    game.WaitFor("Loader");
    game.Advance(0.3);
    game.ScreenshotsInEveryShape("Loader");
    game.StartToHome();
    EXPECT_FALSE(User().isActiveMusic);
    game.ScreenshotsInEveryShape("Home");
}

TEST(StartUp, QuittingFinishesTheSaveUnderWayAndTheOneAskedForMeanwhile)
{
    const support::TemporaryFolder folder;
    int money = 0;
    {
        GameDriver game({.driver = {.dataFolder = folder.Path()}});
        game.StartToHome();

        // A slow disk, so that the quit comes while the save of the coins is still being written.
        engine::FileSystem::Current().SetFaultRule([](engine::FileOperation operation, const std::filesystem::path&) {
            // Only the creation of files is slowed, which is enough to keep a save going for a
            // while. Returning false lets the operation itself succeed.
            if (operation == engine::FileOperation::Create)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return false;
        });
        User().money.Add({MoneyData::Types::Hard, 25});
        money = User().money.GetValue();
        // Follows the coins at once, while their save is still being written, so that save can't
        // contain it. Quitting has to finish the first and then write another.
        User().isActiveSFX = false;
    }

    GameDriver game({.driver = {.dataFolder = folder.Path()}});
    game.StartToHome();
    EXPECT_EQ(User().money.GetValue(), money);
    EXPECT_FALSE(User().isActiveSFX);
}

TEST(StartUp, AQuitThatChangedNothingLeavesTheSaveAsItWas)
{
    const support::TemporaryFolder folder;
    std::filesystem::path file;
    std::string before;
    {
        GameDriver game({.driver = {.dataFolder = folder.Path()}});
        game.StartToHome();
        // The device's time moves on, and the server's is asked again after five minutes: neither is a change to save.
        game.Advance(400);
        game.SavedState();
        // Path and bytes are noted while the game is still running. The scope then quits it, and a
        // save rewritten with other content would differ from them.
        file = engine::DataFolders::Current().Root() / "state.json";
        before = Contents(file);
    }
    EXPECT_EQ(Contents(file), before);
}

TEST(StartUp, TwoTapsCloseTogetherSkipTheIntro)
{
    GameDriver game({.firstRun = true});
    game.TapWhenReady("AcceptPolicys/Accept");
    game.TapWhenReady("Cartoon/Player");
    // Once the hint has fully come up, a tap only brings it up again.
    game.Advance(5);
    // More than five seconds after the first tap, this one starts the count afresh and does not
    // skip. The next comes two seconds later, which is close enough.
    game.Tap("Cartoon/Player");
    game.Advance(2);
    game.ScreenshotsInEveryShape("Intro.hint");
    EXPECT_TRUE(game.Find("Cartoon/Player"));

    game.Tap("Cartoon/Player");
    game.WaitUntil([] { return Views().CurrentScene() == Scene::World; }, 1);
}

TEST(StartUp, AMalformedTestLevelIsNamedOnScreenAndEndsTheRun)
{
    const support::TemporaryFolder folder;
    // Proper JSON, but with a word where the level's moves belong. It is written before the driver
    // exists, because the game gets the path as an argument of its start.
    engine::FileSystem().Write(folder / "broken.json", R"({"moves": "many"})");
    GameDriver game({.driver = {.arguments = {"-testlevel", (folder / "broken.json").native()}}});
    game.Errors().Expect("broken.json");

    EXPECT_THAT(game.WaitFor("StartFailure/Reason").Require<Label>().Text(), HasSubstr("broken.json"));
    game.ScreenshotsInEveryShape("StartFailure");
    // The failure stays on screen for a while and the game then quits by itself, with an exit code
    // that tells a calling script of the failure.
    game.WaitUntil([&] { return game.GetEngine().IsQuitRequested(); });
    EXPECT_EQ(game.Application().ExitCode(), 1);
}

TEST(StartUp, AServerThatDripsEveryAnswerDelaysTheStartAsOneThatIsAwayDoes)
{
    // Measures in real seconds, as the wait for a server is not game time. The limit of 1 s and
    // the fault are set after the driver has made its client and server, and before the start
    // sends its requests.
    const auto startIn = [](sandbox::ServerFault fault) {
        GameDriver game;
        engine::HttpClient::Current().SetTimeouts({.answerSeconds = 1});
        game.Sandbox().Server().SetFaultRule([fault](auto&) { return fault; });
        // Allowed, not expected: the start passes with or without this error.
        game.Errors().Allow("hard update: network error");
        const auto start = std::chrono::steady_clock::now();
        game.StartToHome();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double away = startIn(sandbox::ServerFault::Unavailable);
    // Start-up waits for three answers, one after another; each is given up after its second, where the test server
    // would drip it for 10 s. Unbounded, the three would add 30 s; the margin is for a loaded machine, whose starts
    // differ by several seconds.
    EXPECT_LT(startIn(sandbox::ServerFault::Drip), away + 15);
}

TEST(StartUp, TestLevelWithoutAPathIsReportedAndTheGameStartsAsUsual)
{
    GameDriver game({.driver = {.arguments = {"-testlevel"}}});
    // Unlike a level that can't be read, a missing path only logs an error, and the usual start
    // follows.
    game.Errors().Expect("-testlevel needs the path");
    game.StartToHome();
}

TEST(StartUp, CommandsOfTheDesignToolBeforeTheGameRulesExistAreIgnored)
{
    GameDriver game;
    game.WaitFor("Loader");
    // The commands below must arrive before the game's rules exist; if those were already there,
    // the test would prove nothing.
    ASSERT_FALSE(FindService<GameController>());
    auto& link = game.Require("Start").Require<PipeReadController>();
    link.CommandReceived.Raise(100, R"({"id": "early"})");
    link.CommandReceived.Raise(200, R"({"id": "early", "steps": []})");
    link.CommandReceived.Raise(250, R"(early,{"DialogsModel": {"Dialogs": []}})");
    // Reaching the home screen is the check: none of the three commands may have disturbed the
    // start.
    game.StartToHome();
}

TEST(StartUp, TheCurtainsLockTheHudUntilTheLoadEndsEvenIfTheirViewIsGone)
{
    GameDriver game;
    game.StartToHome();
    Hub().LoaderController().StartLoading(Scene::World);
    game.Advance(0.25);
    game.Screenshot("Curtains.closing");
    game.Advance(1);
    game.Screenshot("Curtains");
    EXPECT_FALSE(game.CanTap("PlayButton/Play"));

    // The view goes while the curtains are closed, so nothing is left to play their opening.
    game.Require("Loader").Destroy();
    game.Step();
    // Taken before EndLoad, which raises the signal during the call itself; a listener added
    // afterwards would miss it. No frame passes before the check, so the HUD must be free at once.
    const Task<> hidden = engine::NextRaise(Hub().LoaderController().Hidden);
    Hub().LoaderController().EndLoad(Scene::World);
    EXPECT_TRUE(hidden.IsDone());
    EXPECT_TRUE(game.CanTap("PlayButton/Play"));
}

TEST(StartUp, TheLoadingScreenLeavesTheWorldAndTheHudUndrawnOnlyWhileItHidesThemWhole)
{
    GameDriver game;
    // While the world is being built beneath it: the cameras come with it.
    game.WaitUntil([] {
        // The loader may not exist yet in the first frames, hence the check for null; the
        // references below are taken only once both services are there.
        const auto* loader = FindService<LoaderController>();
        return loader && loader->HidesTheWorld() && FindService<CameraManager>();
    });
    const LoaderController& loader = Hub().LoaderController();
    Camera& camera = Hub().CameraManager().MainCamera();
    constexpr unsigned BeneathBits = 1u << WorldLayer | 1u << UiLayer;
    EXPECT_FALSE(camera.CullingMask() & BeneathBits);

    // Both are walked beneath the screen in the frame that ends the loading, so that their pictures are sent before it
    // fades, and then hidden again.
    game.WaitUntil([&] { return !loader.IsShowed(); });
    // Compared with the full mask, since a bare test for non-zero would pass with just one of the
    // two layers drawn.
    EXPECT_EQ(camera.CullingMask() & BeneathBits, BeneathBits);
    game.WaitUntil([&] { return loader.HidesTheWorld(); });
    // A wide, a nearly square and a very wide screen (16:9, 4:3 and 21:9), because the picture
    // must reach the edges in each for the layers to be left out unseen.
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720)}) {
        game.Resize(size);
        ASSERT_TRUE(loader.HidesTheWorld());
        const engine::Bitmap undrawn = game.Capture();
        // Draws the layers by hand for a second picture of the same frame. If the screen hides
        // them whole, not one byte differs. The mask is put back for the next size.
        camera.SetCullingMask(camera.CullingMask() | BeneathBits);
        const engine::Bitmap drawn = game.Capture();
        camera.SetCullingMask(camera.CullingMask() & ~BeneathBits);
        EXPECT_TRUE(std::ranges::equal(undrawn.Bytes(), drawn.Bytes())) << size.x << "x" << size.y;
    }

    // They show again as the screen begins to fade.
    game.WaitUntil([&] { return !loader.HidesTheWorld(); });
    // The loading screen is still there when the layers return, so they are drawn beneath it from
    // the start of its fade.
    EXPECT_TRUE(game.Find("Loader"));
    EXPECT_EQ(camera.CullingMask() & BeneathBits, BeneathBits);
}

TEST(Version, ReadsAsThreeGroupsOfDigits)
{
    support::ErrorWatch errors;
    // Each group takes three digits: 1.20.300 becomes 1 * 1000000 + 20 * 1000 + 300 = 1020300.
    EXPECT_EQ(CoreApplication::GetIntAppVersion(), 1'000'100);
    EXPECT_EQ(CoreApplication::ConvertStringVersionToInt("1.20.300"), 1'020'300);

    errors.Expect("check application version");
    // With one group missing, an error is logged and the rest is still counted from the right: 2 *
    // 1000 + 5 = 2005, not 2005000. A group that is no number makes the whole result 0.
    EXPECT_EQ(CoreApplication::ConvertStringVersionToInt("2.5"), 2005);
    errors.Expect("convert app version failed");
    EXPECT_EQ(CoreApplication::ConvertStringVersionToInt("1.x.3"), 0);
}

} // namespace
} // namespace game
