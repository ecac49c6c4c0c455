// The local server against programs of this machine that are slow on purpose: a request that comes too slowly is cut
// off, the connections past the cap are turned away at once, and stopping waits for none of them.
#include "engine/net/http_client.h"
#include "sandbox/guarded_server.h"
#include "sandbox/local_server.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Connections to the server that each send a request's first line, and then a header a byte at a time, never ending
/// it. A thread of their own sends a byte on each every 50 ms, and notes when the server hangs up and what it answered
/// first. It gives up by itself after `giveUp`, and then hangs up on the server.
class SlowClients {
public:
    /// How one of them ended.
    struct Outcome {
        /// The status line, or nothing when the server hung up without a word.
        std::string answer;
        Clock::duration connected;
    };

    SlowClients(const std::string& url, int count, Clock::duration giveUp)
    {
        const int port = std::stoi(url.substr(url.rfind(':') + 1));
        for (int index = 0; index < count; ++index)
            _clients.push_back({.socket = Connect(port), .start = Clock::now()});
        _sender = std::jthread([this, end = Clock::now() + giveUp](std::stop_token stop) { Trickle(stop, end); });
    }

    ~SlowClients()
    {
        _sender.request_stop();
        _sender.join();
        for (const Client& client : _clients)
            close(client.socket);
    }

    /// Of those that the server has hung up on, how many each answer ended.
    std::map<std::string, int> Answers() const
    {
        const std::scoped_lock lock(_mutex);
        std::map<std::string, int> counts;
        for (const Client& client : _clients)
            if (client.end)
                ++counts[FirstLine(client.answer)];
        return counts;
    }

    /// Waits, at most until they give up, for the server to hang up on all, and answers how each ended.
    std::vector<Outcome> WaitForAllHungUp()
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _isDone || IsAllHungUp(); });
        std::vector<Outcome> outcomes;
        if (IsAllHungUp())
            for (const Client& client : _clients)
                outcomes.push_back({FirstLine(client.answer), *client.end - client.start});
        return outcomes;
    }

private:
    static constexpr auto Interval = 50ms;
    static constexpr std::string_view RequestLine = "GET /timeChecker.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";

    struct Client {
        int socket;
        Clock::time_point start;
        std::size_t sent = 0;
        std::string answer;
        std::optional<Clock::time_point> end;
    };

    static int Connect(int port)
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return socket;
    }

    static std::string FirstLine(const std::string& answer) { return answer.substr(0, answer.find('\r')); }

    bool IsAllHungUp() const
    {
        return std::ranges::all_of(_clients, [](const Client& client) { return client.end.has_value(); });
    }

    void Trickle(const std::stop_token& stop, Clock::time_point end)
    {
        std::mutex sleeping;
        std::condition_variable_any woken;
        while (!stop.stop_requested() && Clock::now() < end) {
            {
                const std::scoped_lock lock(_mutex);
                for (Client& client : _clients)
                    if (!client.end && !SendMore(client))
                        client.end = Clock::now();
            }
            _changed.notify_all();
            std::unique_lock lock(sleeping);
            woken.wait_for(lock, stop, Interval, [] { return false; });
        }
        const std::scoped_lock lock(_mutex);
        for (const Client& client : _clients)
            shutdown(client.socket, SHUT_RDWR);
        _isDone = true;
        _changed.notify_all();
    }

    /// Takes what the server has answered, and sends the first line or the next byte. False once the server has hung
    /// up.
    static bool SendMore(Client& client)
    {
        std::array<char, 256> received;
        for (;;) {
            const ssize_t count = recv(client.socket, received.data(), received.size(), MSG_DONTWAIT);
            if (count == 0 || (count < 0 && errno != EAGAIN))
                return false;
            if (count < 0)
                break;
            client.answer.append(received.data(), std::size_t(count));
        }
        const std::string_view next = client.sent == 0 ? RequestLine : "a";
        if (send(client.socket, next.data(), next.size(), MSG_DONTWAIT | MSG_NOSIGNAL) != ssize_t(next.size()))
            return false;
        client.sent += next.size();
        return true;
    }

    std::vector<Client> _clients;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _isDone = false;
    std::jthread _sender;
};

class LocalServerTest : public testing::Test {
protected:
    engine::HttpResponse Get(const std::string& path)
    {
        const auto response = client.Get(server->Url() + path);
        EXPECT_TRUE(client.WaitForResponses(2));
        client.Dispatch();
        return response.Result();
    }

    static constexpr int SlowCount = 40;
    static constexpr int Admitted = int(GuardedServer::MaxConnections);
    static constexpr auto RequestLimit = 1000ms;

    std::optional<LocalServer> server;
    engine::HttpClient client;
};

TEST_F(LocalServerTest, ARequestThatComesTooSlowlyIsCutOffAndThoseOverTheCapAreTurnedAwayAtOnce)
{
    server.emplace(LocalServer::Options{.now = [] { return 1234; }, .requestLimit = RequestLimit});
    SlowClients slow(server->Url(), SlowCount, 5s);

    std::this_thread::sleep_for(RequestLimit / 2);
    EXPECT_THAT(slow.Answers(),
                testing::ElementsAre(testing::Pair("HTTP/1.1 503 Service Unavailable", SlowCount - Admitted)));
    const auto asked = Clock::now();
    EXPECT_FALSE(Get("/timeChecker.php").Succeeded()) << "past the cap";
    EXPECT_LT(Clock::now() - asked, 500ms) << "and at once, not in the client's own time";

    const std::vector<SlowClients::Outcome> outcomes = slow.WaitForAllHungUp();
    ASSERT_EQ(outcomes.size(), std::size_t(SlowCount));
    int cutOff = 0;
    for (const SlowClients::Outcome& outcome : outcomes) {
        if (outcome.answer != "HTTP/1.1 400 Bad Request")
            continue;
        ++cutOff;
        EXPECT_GE(outcome.connected, RequestLimit);
        EXPECT_LT(outcome.connected, RequestLimit + 500ms);
    }
    EXPECT_EQ(cutOff, Admitted);
    const engine::HttpResponse time = Get("/timeChecker.php");
    EXPECT_TRUE(time.Succeeded());
    EXPECT_EQ(time.body, "1234");
}

TEST_F(LocalServerTest, StoppingHangsUpOnEveryConnectionAtOnce)
{
    server.emplace(LocalServer::Options{.now = [] { return 1234; }});
    server->SetFaultRule([](const ServerRequest&) { return ServerFault::Stall; });
    const auto stalled = client.Get(server->Url() + "/timeChecker.php");
    SlowClients slow(server->Url(), SlowCount, 4s);
    std::this_thread::sleep_for(300ms);

    const auto start = Clock::now();
    server.reset();
    EXPECT_LT(Clock::now() - start, 250ms);
    EXPECT_EQ(slow.WaitForAllHungUp().size(), std::size_t(SlowCount));
    EXPECT_TRUE(client.WaitForResponses(1));
}

} // namespace
} // namespace sandbox
