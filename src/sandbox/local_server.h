#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
struct Response;
} // namespace httplib

namespace sandbox {

class GuardedServer;

struct ServerRequest {
    std::string method;
    std::string path;
    std::string body;
};

enum class ServerFault {
    None,
    /// Answers 503.
    Unavailable,
    /// Accepts the request and says nothing.
    Stall,
    /// Promises the whole body, and hangs up half-way through it.
    CutOff,
    /// Sends the body in chunks of a byte, each soon enough to count as progress, and never tells its size. It hangs up
    /// when the rule changes, or after a while.
    Drip,
};

/// Stands in for the static, statistics and state servers, on a free port of this machine alone.
///
/// It tells the time, validates every purchase, serves a folder of static files and the game's own pages, and accepts
/// and drops all posts. Any program of the machine may connect, so a request has a time limit and the connections a
/// cap, and the server stops at once whoever is still connected.
class LocalServer {
public:
    struct Options {
        /// Holds the static files under the paths of their addresses. It need not exist.
        std::filesystem::path staticFolder;
        /// The integer version that "hard_update.json" names unless the folder has that file.
        int storeVersion = 0;
        /// Unix time in milliseconds. Called on the server's threads.
        std::function<std::int64_t()> now;
        /// For a request to arrive whole once it has connected. A slower one is hung up on.
        std::chrono::milliseconds requestLimit = std::chrono::seconds(5);
    };

    /// Chooses how a request goes wrong. Called on the server's threads, one call at a time.
    using FaultRule = std::function<ServerFault(const ServerRequest&)>;

    explicit LocalServer(Options options);
    ~LocalServer();

    /// The scheme, host and port.
    const std::string& Url() const { return _url; }

    /// Also lets go of the requests that the last rule stalled.
    void SetFaultRule(FaultRule rule);

    /// From now on, keeps every request that meets no fault.
    void StartRecording();

    /// The kept requests whose path contains `pathPart`, oldest first.
    std::vector<ServerRequest> Requests(std::string_view pathPart = {}) const;

private:
    void Handle(const ServerRequest& request, httplib::Response& response);
    ServerFault Admit(const ServerRequest& request);
    void Drip(httplib::Response& response);
    bool IsRuleStill(int ruleNumber) const;
    std::optional<std::string> Answer(const ServerRequest& request) const;
    std::optional<std::string> ReadStaticFile(std::string_view path) const;

    Options _options;
    std::string _url;

    mutable std::mutex _mutex;
    std::condition_variable _ruleChanged;
    FaultRule _faultRule;
    int _ruleNumber = 0;
    bool _isRecording = false;
    std::vector<ServerRequest> _requests;

    std::unique_ptr<GuardedServer> _server;
    std::thread _listener;
};

} // namespace sandbox
