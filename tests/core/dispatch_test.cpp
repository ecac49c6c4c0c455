/*
 * Tests when deferred work runs: popups queued by priority, work spread over frames and events
 * sent to listeners, and also that faulty dialogue data is refused. Most tests drive a whole game
 * through simulated time and queue actions that append a mark to a trace. The trace thus holds the
 * order in which actions ran, and a mark that is absent tells of an action that did not.
 */
#include "core/dispatch/action_system_controller.h"
#include "core/dispatch/coroutine_helper.h"
#include "core/dispatch/event_aggregator.h"
#include "core/game_controller.h"
#include "engine/json/fields.h"
#include "engine/json/json.h"
#include "meta/story/scenario_controller.h"
#include "model/config/system_model.h"
#include "model/story/dialogs_model.h"
#include "model/story/scenario_model.h"
#include "support/game/game_driver.h"
#include "tools/link_commands.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<int>;

struct Dispatch : ::testing::Test {
    Dispatch() { game.StartToHome(); }

    void Queue(Priority priority, int mark)
    {
        ActionSystemController::AddAction(priority, [this, mark] { trace.push_back(mark); });
    }

    support::GameDriver game;
    Trace trace;
};

TEST_F(Dispatch, PopupsComeByPriorityOncePerPriorityAndPastOneThatThrows)
{
    // Queued out of order on purpose: DailyBonus runs first though RateUs was added before it, and
    // mark 2 is dropped because DailyBonus already has an action waiting.
    Queue(Priority::RateUs, 3);
    Queue(Priority::DailyBonus, 1);
    Queue(Priority::DailyBonus, 2);
    ActionSystemController::AddAction(Priority::UnlockBoosters, [] { throw std::runtime_error("flat tyre"); });
    game.Errors().Expect("flat tyre");
    game.Advance(1.5);
    EXPECT_THAT(trace, ElementsAre(1, 3));
}

TEST_F(Dispatch, APopupThatAWindowHoldsUpKeepsItsTurn)
{
    game.Open(Window::ComingSoon);
    Queue(Priority::RateUs, 1);
    game.Advance(1);
    // Added a second after RateUs began to wait behind the window; the trace 1, 2 shows that it
    // does not overtake.
    Queue(Priority::HardUpdate, 2);
    game.Advance(1);
    EXPECT_THAT(trace, ElementsAre());

    game.Tap("ComingSoon/Close");
    game.Advance(1);
    EXPECT_THAT(trace, ElementsAre(1, 2));
}

TEST_F(Dispatch, APopupWaitsForTheScenarioThatPlaysAndComesWhenItEnds)
{
    Config().ScenariosModel->Scenarios.push_back(engine::ReadJson<std::shared_ptr<ScenarioItemModel>>(
        R"({"id": "pause", "steps": [{"type": "weather", "delay": 3, "duration": 0, "action": "Sunny"}]})",
        "scenario"));
    ASSERT_TRUE(Game().ScenarioController().StartScenario("pause"));
    Queue(Priority::RateUs, 1);
    // The only step is delayed by 3 seconds, so after 2 the scenario is still in progress.
    game.Advance(2);
    EXPECT_THAT(trace, ElementsAre()) << "the scenario plays";

    game.WaitUntil([] { return !Game().ScenarioController().ScenarioInProgress(); });
    game.Advance(1);
    EXPECT_THAT(trace, ElementsAre(1));
}

TEST_F(Dispatch, QueuedWorkIsSpreadOverFrames)
{
    for (const int mark : {1, 2, 3})
        CoroutineHelper::Instance().AddToDispatch([this, mark] { trace.push_back(mark); });
    // Two frames run two of the three actions, one a frame, and the third is still queued.
    game.Step(2);
    EXPECT_THAT(trace, ElementsAre(1, 2));
}

TEST_F(Dispatch, AFaultyDialogueFromTheDesignToolCostsNoDialogue)
{
    // Guarantees at least one dialogue, so that a command which emptied the list before failing
    // would change the count.
    Config().DialogsModel->Dialogs.emplace_back();
    const std::size_t count = Config().DialogsModel->Dialogs.size();
    EXPECT_THROW(ExecuteLinkCommand(250, R"(hello,{"DialogsModel": {"Dialogs": 4}})"), engine::JsonError);
    EXPECT_THROW(ExecuteLinkCommand(250, "hello"), std::invalid_argument);
    EXPECT_EQ(Config().DialogsModel->Dialogs.size(), count);
}

TEST(EventAggregator, CallsEachLivingListenerOnceEvenIfAnEarlierOneRemovesIt)
{
    ISystemController hub;
    hub.Create<EventAggregator>();
    Trace trace;
    Object first, removed;
    auto destroyed = std::make_unique<Object>();

    // Runs during Invoke(1), ahead of the others: `removed` still gets that event but not the 2,
    // while the destroyed object's listener is skipped.
    EventAggregator::AddListener<int>(&first, [&] {
        EventAggregator::ReleaseListener(&removed);
        destroyed.reset();
    });
    // A second listener of the same owner for the same event type is not taken, so -1 stays out of
    // the trace.
    EventAggregator::AddListener<int>(&first, [&] { trace.push_back(-1); });
    EventAggregator::AddListener<int>(destroyed.get(), [&] { trace.push_back(-2); });
    EventAggregator::AddListener<int>(&removed, [&](int value) { trace.push_back(value); });
    EventAggregator::Invoke(1);
    EventAggregator::Invoke(2);

    EventAggregator::RegisterInject(7);
    EventAggregator::Inject<int>([&](int value) { trace.push_back(value); });
    EventAggregator::ForceClean();
    // ForceClean has dropped the registered 7, so this callback is not called.
    EventAggregator::Inject<int>([&](int value) { trace.push_back(value); });
    EXPECT_THAT(trace, ElementsAre(1, 7));
}

} // namespace
} // namespace game
