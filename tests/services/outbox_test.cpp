/*
 * Checks that the statistics outbox keeps events in a database file until the server has taken
 * them. No game runs: the fixture owns the server, the workers and the HTTP client, and Settle
 * turns them over by hand until workers and client are idle. Add stores a body and starts an
 * attempt, Restart puts a new sender on the same file, and Arrived gives what the server accepted.
 */
#include "engine/net/http_client.h"
#include "engine/storage/file_system.h"
#include "engine/storage/sql_database.h"
#include "engine/workers/workers.h"
#include "sandbox/local_server.h"
#include "services/statistics/statistic_sender.h"
#include "support/core/error_watch.h"
#include "support/core/temporary_folder.h"

namespace game {
namespace {

using sandbox::ServerFault;
using testing::ElementsAre;
using testing::IsEmpty;

class Outbox : public testing::Test {
protected:
    Outbox()
    {
        server.StartRecording();
        Restart();
    }

    void Restart()
    {
        // The old sender is stopped before a new one takes over its file. The route is read
        // through a lambda, so a test can change it under a running sender.
        if (sender)
            sender->Stop();
        sender.emplace(file, [this] { return route; }, [this](const std::string& error) { reported.push_back(error); });
    }

    void Add(const std::string& body) { sender->AddToDataBaseAndTrySend("actions", body); }

    void Settle()
    {
        // A response handled in Dispatch can lead to more work and another request, so one pass is
        // not enough. The limit turns a sender that retries without end into a failure.
        for (int round = 0; workers.IsBusy() || http.IsBusy(); ++round) {
            ASSERT_LT(round, 1000) << "the sender never rests";
            workers.Drain();
            http.WaitForResponses(5);
            http.Dispatch();
        }
    }

    std::vector<std::string> Arrived() const
    {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests("/android/actions/"))
            bodies.push_back(request.body);
        return bodies;
    }

    support::ErrorWatch errors;
    support::TemporaryFolder folder;
    const std::filesystem::path file = folder / "player.bytes";
    engine::FileSystem files;
    sandbox::LocalServer server{{}};
    engine::Workers workers;
    engine::HttpClient http;
    StatisticRoute route{.serverUrl = server.Url()};
    std::vector<std::string> reported;
    // Declared last and so destroyed first: its lambdas refer to the route and the list above.
    std::optional<StatisticSender> sender;
};

TEST_F(Outbox, EventsArriveOnceAndInOrderThroughFailuresAndARestart)
{
    std::vector<std::string> sent;
    const auto addSome = [&] {
        for (int count = 0; count < 15; ++count) {
            Add(sent.emplace_back(fmt::format("n={}'); --", sent.size())));
            if (count % 4 == 0)
                Settle();
        }
    };

    // Three requests pass and the later ones fail, so at least 12 of the first 15 events are still
    // in the file at the restart. After it every seventh request fails, until the rule is lifted.
    server.SetFaultRule(
        [posts = 0](const auto&) mutable { return ++posts < 4 ? ServerFault::None : ServerFault::Unavailable; });
    addSome();
    Restart();
    server.SetFaultRule(
        [posts = 0](const auto&) mutable { return ++posts % 7 ? ServerFault::None : ServerFault::Unavailable; });
    addSome();
    Settle();
    server.SetFaultRule({});
    addSome();
    Settle();

    EXPECT_EQ(Arrived(), sent);
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(Outbox, ASilentServerOrAClosedRouteOnlyDelaysEvents)
{
    http.SetTimeouts({.stallSeconds = 0.2});
    server.SetFaultRule([](const auto&) { return ServerFault::Stall; });
    Add("a");
    Settle();

    http.SetTimeouts({});
    server.SetFaultRule({});
    route.isClosed = true;
    Add("b");
    Settle();
    EXPECT_THAT(Arrived(), IsEmpty());

    route.isClosed = false;
    Add("c");
    Settle();
    EXPECT_THAT(Arrived(), ElementsAre("a", "b", "c"));
}

TEST_F(Outbox, AnUnreadableFileIsMadeAnew)
{
    files.Write(file, std::string(8192, '?'));
    Add("a");
    Settle();
    EXPECT_THAT(Arrived(), ElementsAre("a"));
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(Outbox, AFailedDeleteEndsTheAttempt)
{
    Add("a");
    Settle();
    // SQLite takes a trigger only for a table that exists, so "a" goes through first. The trigger
    // lets "b" be posted but not deleted; the error is reported once, and "b" is not posted again.
    engine::SqlDatabase(file).Run(
        "CREATE TRIGGER keep BEFORE DELETE ON userTable BEGIN SELECT RAISE(FAIL, 'kept'); END");
    Add("b");
    Settle();
    EXPECT_THAT(Arrived(), ElementsAre("a", "b"));
    EXPECT_THAT(reported, ElementsAre("kept"));
}

TEST_F(Outbox, AfterStopNothingIsStoredOrPosted)
{
    Add("before");
    sender->Stop();
    Add("after");
    Settle();
    EXPECT_THAT(Arrived(), IsEmpty());

    // Restart calls Stop on the stopped sender once more, which has to do no harm. "before" was
    // stored in time and arrives first; "after" was dropped.
    Restart();
    Add("next run");
    Settle();
    EXPECT_THAT(Arrived(), ElementsAre("before", "next run"));
}

} // namespace
} // namespace game
