/*
 * Checks when a configured event may start, what holds it back and when it comes again. The tests
 * put the user at a level and start the game, then add events to the shared config, and then come
 * home, after which the events that may start are expected to run. The fixture's helpers build
 * such events, express server times relative to now and look up a running event by its id.
 */
#include "meta/economy/events/events_controller.h"
#include "meta/economy/offers/offers_fixture.h"

namespace game {
namespace {

using Event = StartBoostersEventModel;

class EventScheduling : public support::OffersTest {
protected:
    // The config's list shares ownership of the event, so the returned reference stays good after
    // the return and when more events are added.
    static Event& Configure(std::string id)
    {
        const auto event = std::make_shared<Event>();
        event->Id = std::move(id);
        event->Type = EventType::StartBoosters;
        event->DurationInHours = 48;
        event->MinDurationInHours = 8;
        event->IconPrefab = "StreakIcon";
        Config().EventsModel.Events.push_back(event);
        return *event;
    }

    // A negative argument gives a moment still to come: HoursAgo(-1) lies one hour ahead.
    static std::int64_t HoursAgo(double hours)
    {
        return ServerController::GetServerTimeInMilliseconds().ServerLocalTime -
               std::int64_t(hours * MillisecondsPerHour);
    }

    static OfferController* Running(std::string_view id)
    {
        return Game().EventsController().GetEventControllerById(id);
    }
};

TEST_F(EventScheduling, AnyTriggerAndAllConditionsStartAnEvent)
{
    Offer("", 5);
    Start();
    // The rows "past" and "after an event" both rest on this record: the first must not start
    // again, the second may start because of it.
    User().events.Completed = {"past"};
    User().events.RulerStatues["ruler"] = {"never placed"};

    // One trigger that holds is enough, while conditions must hold together. An event lasts 48
    // hours and needs 8 left: begun 39.9 hours ago it has 8.1 and starts, begun 40 hours ago it
    // does not. With a period of 168 hours, 375 hours ago means 39 hours into the third run.
    const struct {
        std::string id;
        bool starts;
        std::optional<Triggers> triggers{};
        int repeatHours = -1;
        Conditions conditions{};
    } cases[] = {
        {"no triggers", true},
        {"empty triggers", false, Triggers{}},
        {"level reached", true, Triggers{"", -1, 5}},
        {"level ahead", false, Triggers{"", -1, 6}},
        {"level, outside the window", true, Triggers{"", HoursAgo(-1), 5}},
        {"window to come", false, Triggers{"", HoursAgo(-1)}},
        {"window open", true, Triggers{"", HoursAgo(39.9)}},
        {"too little left", false, Triggers{"", HoursAgo(40)}},
        {"third period", true, Triggers{"", HoursAgo(2 * 168 + 39)}, 168},
        {"between periods", false, Triggers{"", HoursAgo(168 + 41)}, 168},
        {"periods to come", false, Triggers{"", HoursAgo(-160)}, 168},
        {"period of nothing", false, Triggers{"", HoursAgo(1)}, 0},
        {"past", false},
        {"after an event", true, {}, -1, {"", "past", "", 5, {}, ""}},
        {"after another", false, {}, -1, {"", "future", "", -1, {}, ""}},
        {"after a sale", false, {}, -1, {"", "", "past", -1, {}, ""}},
        {"level gate", false, {}, -1, {"", "past", "", 6, {}, ""}},
        {"statue", false, {}, -1, {"", "", "", -1, OwnedStatue{"never placed", 0}, ""}},
    };
    for (const auto& row : cases) {
        Event& event = Configure(row.id);
        event.Triggers = row.triggers;
        event.Conditions = row.conditions;
        event.RepeatDelayInHours = row.repeatHours;
    }
    ComeHome();

    for (const auto& row : cases)
        EXPECT_EQ(Running(row.id) != nullptr, row.starts) << row.id;
    // 48 - 39 leaves 9 hours; the margin allows for the clock moving on since the row was built.
    EXPECT_NEAR(Running("third period")->GetRemainingServerTime(), 9 * MillisecondsPerHour, 1000);

    Game().EventsController().TryToStartEventById("past");
    EXPECT_EQ(Running("past")->GetRemainingServerTime(), 1000 * MillisecondsPerHour) << "more than 32 bits";
}

TEST_F(EventScheduling, ARecordBlocksOthersEvenWhileItCoolsDownAndOneOfTheDeviceClockEndsForGood)
{
    Offer("", 5);
    Start();
    // The order of the three matters: this one already runs when the blocker starts, "later" has
    // its turn after it.
    Configure("earlier");
    Event& blocker = Configure("blocker");
    blocker.Triggers = Triggers{"", HoursAgo(1)};
    blocker.RepeatDelayInHours = 100;
    blocker.BlockedEvents = {"earlier", "later"};
    Configure("later");

    ComeHome();
    EXPECT_TRUE(Running("earlier") && Running("blocker") && !Running("later"));

    // The blocker is now 50 hours from its trigger, past its 48 but short of its period of 100,
    // and still keeps "later" out.
    PassHours(49);
    ComeHome();
    EXPECT_FALSE(Running("earlier") || Running("blocker") || Running("later"));

    // 1 + 49 + 51 = 101 hours, so the blocker is one hour into its second period.
    PassHours(51);
    ComeHome();
    EXPECT_TRUE(Running("blocker"));
    EXPECT_THAT(User().events.Completed, testing::ElementsAre("earlier"));
}

} // namespace
} // namespace game
