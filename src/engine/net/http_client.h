#pragma once

#include "engine/base/ambient.h"
#include "engine/base/task.h"
#include "engine/net/http_message.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace engine {

class HttpTransfer;

/// Speaks HTTP on a thread of its own, so that no frame waits for the network. Its operations are for the main thread.
///
/// Every request ends: a failure, a time-out included, is a response with an error, never an exception.
class HttpClient : public Ambient<HttpClient> {
public:
    HttpClient();

    /// Drops the requests that are still on their way.
    ~HttpClient();

    /// For the requests sent from now on. These are real seconds, whatever the game's clock does.
    void SetTimeouts(HttpTimeouts timeouts) { _timeouts = timeouts; }

    Task<HttpResponse> Send(HttpRequest request);
    Task<HttpResponse> Get(std::string url) { return Send({.url = std::move(url)}); }
    Task<HttpResponse> Post(std::string url, std::string formBody)
    {
        return Send({.url = std::move(url), .formBody = std::move(formBody)});
    }

    /// Resumes those whose response has come. Once a frame.
    void Dispatch();

    /// Whether any request has been sent and its response not yet dispatched.
    bool IsBusy() const { return !_waiters.empty(); }

    /// Blocks until every request has ended, or for `limitSeconds`, and answers which. `Dispatch` then delivers them.
    bool WaitForResponses(double limitSeconds);

    /// The same, but for the expendable requests.
    void WaitBeforeQuitting(double limitSeconds);

private:
    using RequestId = std::uint64_t;
    using Transfers = std::map<RequestId, std::unique_ptr<HttpTransfer>>;

    void Serve();
    bool AdmitNewTransfers();
    void CollectEndedTransfers();
    void End(Transfers::iterator transfer, int result);

    // The main thread's.
    HttpTimeouts _timeouts;
    RequestId _lastId = 0;
    std::map<RequestId, TaskSource<HttpResponse>> _waiters;
    std::set<RequestId> _essential;

    // Shared.
    std::mutex _mutex;
    std::condition_variable _responded;
    Transfers _added;
    std::vector<std::pair<RequestId, HttpResponse>> _responses;
    bool _stopping = false;

    // The network thread's.
    std::unique_ptr<void, void (*)(void*)> _multi;
    Transfers _running;
    std::thread _thread;
};

} // namespace engine
