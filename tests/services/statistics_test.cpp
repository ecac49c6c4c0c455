/*
 * Checks what the statistics send and when. The first tests fill events by hand and compare the
 * body that GetPostData builds, without a game. The others run the whole game through one fixture
 * under two names, and read the bodies that reached the local server with Events and ValueOf.
 * Events waits until workers and client are idle, so counts taken before and after a step can be
 * compared.
 */
#include "engine/base/strings.h"
#include "engine/workers/workers.h"
#include "gamefield/rules/model/level_data.h"
#include "sandbox/logged_services.h"
#include "services/bridges/external_controller.h"
#include "services/services_fixture.h"
#include "services/statistics/event_details.h"
#include "services/statistics/statistic_controller.h"
#include "services/statistics/statistic_event_capabilities.h"
#include "services/statistics/statistic_events.h"

namespace game {
namespace {

using sandbox::ServerFault;
using support::ValueOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST(StatisticBodies, TheCommonPartsAreAsTheServerExpects)
{
    StatisticEventLevel event;
    event.ltv = 1.5f;
    event.action_type = "a&b=c d";
    EXPECT_EQ(event.GetPostData(),
              "main_date=0&main_time=0&pst_time=0&local_time=0&user_id=&device_id=&soft_update=0&app_version=0"
              "&session_key=&install_version=0&session_counter=0&group=0&timestamp=0"
              "&completed_lvls=0&completed_quests=0&level_thread=main&level_pack=0&level_number=0&lt=0&meta_level=0"
              "&ltv=1.5&transactions=0&transactions_hard=0&hard=0&session_duration=0&lives=0&booster_1=0&booster_2=0"
              "&booster_3=0&start_booster_1=0&start_booster_2=0&start_booster_3=0&progress_bar_length=0"
              "&progress_bar_current=0&stars=0&infinite_lives=0"
              "&level_key=00000000-0000-0000-0000-000000000000&attempts=0&planned_moves=0&spend_moves=0"
              "&target_name_1=&target_name_2=&plan_target_1=0&plan_target_2=0&fact_target_1=0&fact_target_2=0"
              "&level_timer=0&start_booster_1_used=0&start_booster_2_used=0&start_booster_3_used=0&reshuffle_count=0"
              "&action_type=a&b=c d");
}

TEST(StatisticBodies, ActionsFillTheirSlotsErrorsAreEscapedAndCapabilitiesCleaned)
{
    StatisticEventActions action;
    // Values go to slots by type, each kind counted on its own: the two numbers take int1 and
    // int2, the two strings str1 and str2. Unused slots still appear, as 0 or with nothing after
    // the "=".
    action.values = ActionValues::Of(7, -8, "x", std::string("y"));
    EXPECT_THAT(action.GetPostData(),
                EndsWith("&int1=7&int2=-8&int3=0&int4=0&int5=0&int6=0&int7=0&int8=0&int9=0&int10=0&int11=0&int12=0"
                         "&str1=x&str2=y&str3=&str4=&str5=&str6=&str7=&str8=&str9=&str10=&str11=&str12="));

    StatisticEventError error;
    // Unescaped, "&hard=9" would read as a field of its own. The percent sign, the plus, the line
    // break, "&" and "=" are escaped, while spaces and bytes beyond ASCII stay.
    error.error_stack = "50% +1\n&hard=9 \xD0\xB6";
    EXPECT_EQ(ValueOf(error.GetPostData(), "error_stack"), "50%25 %2B1%0A%26hard%3D9 \xD0\xB6");

    StatisticEventCapabilities capabilities;
    capabilities.device.model = "Box (rev 1,2)";
    EXPECT_EQ(ValueOf(capabilities.GetPostData(), "device_model"), "Boxrev1.2");
    // 13 is the number of fields from main_date to timestamp that open the level body above; 58
    // more follow them here.
    EXPECT_THAT(engine::Split(capabilities.GetPostData(), '&'), SizeIs(13 + 58));
}

TEST(StatisticBodies, ALevelReportsItsFirstTwoGoalsAndTheLemursWayInSteps)
{
    LevelData level;
    level.goals.resize(3);
    level.goals[0].type = GOAL_TYPE::LEMURE;
    level.goals[1].color = 4;
    level.goals[1].count = 30;
    level.goals[1].SetReached(12, 0);
    // A path of six cells is five steps, so the plan is 5, and index 2 means that two of them are
    // done. The colour goal gives its own 30 and 12, and the third goal is left out. Booster type
    // 3 comes twice below, so it is reported as 2.
    level.lemure_path = {0, 1, 2, 3, 4, 5};
    level.lemureIndex = 2;
    level.ActivateStartBoosters({StartBoosterType{3}, StartBoosterType{1}, StartBoosterType{3}});

    StatisticEventLevel event;
    AddLevelData(event, level);
    EXPECT_THAT(event.GetPostData(),
                HasSubstr("&target_name_1=_target_LEMURE&target_name_2=_target_COLOR_4&plan_target_1=5&plan_target_2=30"
                          "&fact_target_1=2&fact_target_2=12&level_timer=0"
                          "&start_booster_1_used=1&start_booster_2_used=0&start_booster_3_used=2&"));
}

using Analytics = support::ServicesTest;
/// The whole game's way into the outbox, which crosses threads; these also run under the thread checker.
using OutboxInTheGame = support::ServicesTest;

TEST_F(OutboxInTheGame, EventsOfARunWithoutTheServerArriveInTheNextRunInTheirOrder)
{
    Launch();
    // The rule has to be in place before StartToHome, when the first events are posted. It ends
    // with this run, so the next one reaches the server without Mend.
    Break("/android/", ServerFault::Unavailable);
    driver->StartToHome();
    EXPECT_THAT(Events("install"), IsEmpty());

    Start();
    const std::vector<std::string> entries = Events("enter");
    ASSERT_THAT(entries, SizeIs(2));
    EXPECT_EQ(ValueOf(entries[0], "enter_number"), "1");
    EXPECT_EQ(ValueOf(entries[1], "enter_number"), "2");
    EXPECT_EQ(ValueOf(entries[1], "user_id"), User().statisticData.userId);
    EXPECT_EQ(std::stoll(ValueOf(entries[1], "local_time")) - std::stoll(ValueOf(entries[1], "pst_time")), 28'800);
    // Of the statistics' posts, that is: copies of the state go to a path of their own, which also holds "/android/",
    // and may be sent before or after them.
    std::vector<sandbox::ServerRequest> posts = Server().Requests("/android/");
    std::erase_if(posts, [](const sandbox::ServerRequest& post) { return !post.path.starts_with("/android/"); });
    ASSERT_THAT(posts, Not(IsEmpty()));
    EXPECT_EQ(posts.front().path, "/android/install/");
    EXPECT_THAT(Events("install"), SizeIs(1));
    EXPECT_THAT(Events("error"), IsEmpty());
}

TEST_F(Analytics, AMinuteWithoutFocusBeginsANewSession)
{
    Start();
    // Only the wall clock moves here. 59.9 seconds keep the session and 60.1 end it, so one
    // "enter" comes from the start and one from the second return. The run is still the same, so
    // enter_number stays 1 while session_counter goes to 2.
    for (const double away : {59.9, 60.1}) {
        Statistics().ApplicationFocusChanged(false);
        engine::WallClock::Current().Advance(away);
        Statistics().ApplicationFocusChanged(true);
    }
    const std::vector<std::string> entries = Events("enter");
    ASSERT_THAT(entries, SizeIs(2));
    EXPECT_NE(ValueOf(entries[0], "session_key"), ValueOf(entries[1], "session_key"));
    EXPECT_EQ(ValueOf(entries[1], "session_counter"), "2");
    EXPECT_EQ(ValueOf(entries[1], "enter_number"), "1");
    EXPECT_EQ(ValueOf(entries[1], "session_duration"), "0");

    // The day goes up at 13 hours (46'800 s) and again 24 hours later, at 37. It is therefore no
    // count of full days since the given time, which would still be 0 at 13 hours.
    for (const auto [seconds, day] : {std::pair(46'799, 0), {46'800, 1}, {37 * 3600 - 1, 1}, {37 * 3600, 2}})
        EXPECT_EQ(Statistics().GetLifeTimeInDay(Statistics().GetLocalTime() - seconds), day);
}

TEST_F(OutboxInTheGame, AnErrorOnAnyThreadBecomesOneEventInFiveSecondsWithTheState)
{
    Start();
    driver->Errors().Expect("boom");
    // The errors come at about 0, 3 and 7 seconds. The second falls within five seconds of the
    // first and is dropped. The third is 4 seconds after the second but 7 after the first, and is
    // sent, so a dropped error does not start the wait anew.
    for (const double pause : {0, 3, 4}) {
        driver->Advance(pause, 0.1);
        engine::Workers::Current().Run([] { Log::Error("boom"); });
        Log::Warning("only a warning");
    }
    const std::vector<std::string> errors = Events("error");
    ASSERT_THAT(errors, SizeIs(2));
    EXPECT_EQ(ValueOf(errors[0], "error_condition"), "boom");
    EXPECT_THAT(ValueOf(errors[0], "additional"), HasSubstr(User().statisticData.userId));
}

TEST_F(Analytics, AUserIdThatIsAPathNamesNoFile)
{
    // The data folder is "data" below the test's folder, so a file named after this id there would
    // land one level up, as stolen.bytes.
    options.prepare = [] { User().statisticData.userId = "../stolen"; };
    Start();
    EXPECT_THAT(Events("enter"), SizeIs(1));
    EXPECT_FALSE(std::filesystem::exists(folder / "stolen.bytes"));
}

TEST_F(Analytics, DeletionIsConfirmedByTheServerAndStopEndsEverything)
{
    Start();
    Break("deleted_user", ServerFault::Unavailable);
    EXPECT_FALSE(driver->Await(Statistics().SendDeleteUserEventAsync()));
    Mend();
    EXPECT_TRUE(driver->Await(Statistics().SendDeleteUserEventAsync()));

    const size_t online = Events("online").size();
    driver->Advance(15, 0.1);
    EXPECT_THAT(Events("online"), SizeIs(online + 1));
    Statistics().Stop();
    driver->Advance(31, 0.1);
    EXPECT_THAT(Events("online"), SizeIs(online + 1));
}

TEST_F(Analytics, AttributionHearsOfEachMilestoneOnce)
{
    std::vector<std::string> heard;
    const auto startAfterHours = [&](int hours) {
        // The hours add up, so the starts are at 0, 1 and 38 hours. The second is still on day 0
        // and gives no new login; the third gives the one with lt=2.
        options.driver.utcMilliseconds += hours * 3'600'000;
        Launch();
        // Connected after Launch, which brings the service, and before StartToHome, during which
        // the login is already sent.
        driver->Sandbox().Attribution().EventSent.Connect([&](const std::string& event) { heard.push_back(event); });
        driver->StartToHome();
        FindAttribution()->SendBankOpenEvent();
    };
    startAfterHours(0);
    startAfterHours(1);
    startAfterHours(37);
    Statistics().SendLevelEvent("win", false);
    Statistics().SendLevelEvent("hide", false);
    EXPECT_THAT(heard,
                ElementsAre("login lt=0", "complete_registration", "bankOpen", "login lt=2", "level_achieved level=0"));
    EXPECT_THAT(Events("level"), ElementsAre(EndsWith("action_type=win")));
    // The listener writes to a local list, while the driver belongs to the fixture and would
    // outlive it, so the run is ended here.
    driver.reset();
}

} // namespace
} // namespace game
