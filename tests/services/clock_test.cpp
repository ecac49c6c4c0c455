#include "engine/net/http_client.h"
#include "services/clock/server_controller.h"
#include "services/services_fixture.h"
#include "support/game/level_driver.h"

namespace game {
namespace {

using engine::WallClock;
using sandbox::ServerFault;

constexpr std::int64_t Hour = 3'600'000;

class ServerClock : public support::ServicesTest {
protected:
    static UserTimeSync Time() { return ServerController::GetServerTimeInMilliseconds(); }

    /// Synchronises in a zone, some days later, and answers the hours of the zone that is then in use.
    std::int64_t ZoneAfter(double days, double deviceZoneHours)
    {
        WallClock& clock = WallClock::Current();
        clock.Set(clock.UtcMilliseconds() + std::llround(days * 24 * Hour), static_cast<int>(deviceZoneHours * 3600));
        EXPECT_TRUE(driver->Await(Hub().ServerController().CheckServerTime()));
        return (Time().ServerLocalTime - Time().ServerTime) / Hour;
    }
};

TEST_F(ServerClock, ItRunsOnFromTheServersAnswerWhateverTheDeviceSays)
{
    Start();
    const UserTimeSync before = Time();
    EXPECT_TRUE(before.IsSync);

    WallClock::Current().Set(before.LocalTime + 100 * Hour);
    driver->Advance(10, 0.5);
    EXPECT_NEAR(Time().ServerTime - before.ServerTime, 10'000, 2);
    EXPECT_GT(Config().LocalTime, before.LocalTime + 100 * Hour);

    ServerController::SetCheatOffset(Hour);
    EXPECT_NEAR(Time().ServerTime - before.ServerTime, Hour + 10'000, 2);
}

TEST_F(ServerClock, OfflineItUsesTheDeviceAndCatchesUpSoonAfterTheServerIsBack)
{
    Launch();
    Break("timeChecker", ServerFault::Unavailable);
    driver->StartToHome();
    EXPECT_FALSE(Time().IsSync);
    EXPECT_FALSE(Hub().ServerController().CheckInternet());
    EXPECT_NEAR(Time().ServerTime, Time().LocalTime, 2);

    Mend();
    driver->WaitUntil([] { return Time().IsSync && Hub().ServerController().CheckInternet(); }, 9.5);
}

TEST_F(ServerClock, ANewZoneCountsFiveDaysAfterItWasFirstSeenAndInWholeHours)
{
    Start();
    EXPECT_EQ(ZoneAfter(1, 5.5), 0);
    EXPECT_EQ(ZoneAfter(3, 0), 0);
    EXPECT_EQ(ZoneAfter(1.9, 5.5), 0);
    EXPECT_EQ(ZoneAfter(0.2, 5.5), 5);

    Start();
    EXPECT_EQ(Time().ServerLocalTime - Time().ServerTime, 5 * Hour);
}

TEST_F(ServerClock, ServersThatAcceptAndKeepSilentHoldStartUpForLessThanTwentySeconds)
{
    // Time-outs are real, so here they are short; and what they would have been is counted.
    Launch();
    driver->Errors().Expect("hard update: network error");
    engine::HttpClient::Current().SetTimeouts({.stallSeconds = 0.05});
    Break("/", ServerFault::Stall);
    const double began = engine::Now();
    driver->StartToHome();

    // The soft update's, the clock's and the hard update's, one after another.
    constexpr int RequestsAwaited = 3;
    EXPECT_LT(engine::Now() - began + RequestsAwaited * engine::HttpTimeouts().stallSeconds, 20);

    User().stars.Add(2, 0.f);
    EXPECT_EQ(driver->SavedState()->stars.GetValue(), 2);
}

TEST_F(ServerClock, NoFrameWaitsForAServerThatKeepsSilent)
{
    Start();
    engine::HttpClient::Current().SetTimeouts({.stallSeconds = 60});
    Break("/", ServerFault::Stall);
    driver->SetNetworkPatience(0);
    // Time checks, "online" events and their outbox, and a save with its upload, all met by silence. The server lets
    // go after 10 s, so a frame that waited for it would take that long.
    User().stars.Add(1, 0.f);
    std::chrono::steady_clock::duration longestFrame{};
    for (int frame = 0; frame < 160; ++frame) {
        const auto began = std::chrono::steady_clock::now();
        driver->Advance(0.1, 0.1);
        longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - began);
    }
    EXPECT_TRUE(engine::HttpClient::Current().IsBusy());
    EXPECT_LT(longestFrame, std::chrono::seconds(3));
    Mend();
}

TEST(ServersAway, AGameWhoseServersRefuseItStartsAtOnceAndPlaysAndSaves)
{
    // Nothing listens on this port; the refusal comes at once, as from a machine without the servers.
    constexpr auto Nobody = "http://127.0.0.1:9";
    const support::TemporaryFolder folder;
    support::LevelDriver game({.driver = {.dataFolder = folder / "data"},
                               .sandbox = {.staticUrl = Nobody, .statsUrl = Nobody, .stateUrl = Nobody}});
    game.Errors().Expect("hard update: network error");
    game.Sandbox().Server().StartRecording();
    const double began = engine::Now();
    game.StartToHome();
    EXPECT_LT(engine::Now() - began, 20);
    EXPECT_FALSE(ServerController::GetServerTimeInMilliseconds().IsSync);
    EXPECT_TRUE(game.Sandbox().Server().Requests().empty());

    const int lives = User().life.Value;
    game.StartLevel("covers");
    game.ArrangeEnd(false);
    game.MakeMove();
    game.WaitUntil([] { return Views().IsShowing(Window::LevelPreFailed); }, 120);
    game.WaitForWindow(Window::LevelPreFailed);
    game.Tap("GiveUp");
    game.WaitForWindow(Window::LevelFailed);
    const auto saved = game.SavedState();
    EXPECT_EQ(saved->life.Value, lives - 1);
    EXPECT_EQ(saved->levelAttempts, 1);
}

} // namespace
} // namespace game
