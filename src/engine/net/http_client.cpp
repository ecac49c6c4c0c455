/*
 * Runs HTTP requests on one network thread and hands their responses back to the main thread. Send
 * queues a transfer under the mutex and wakes the thread, which moves it into libcurl's multi
 * handle, drives it, and queues a response when it ends. Dispatch then completes the waiting tasks
 * on the main thread. The mutex guards just the two queues and the stop flag; the rest belongs to
 * one thread or the other.
 */
#include "engine/net/http_client.h"

#include "engine/net/http_transfer.h"

#include <algorithm>
#include <utility>

#include <curl/curl.h>

namespace engine {
namespace {

constexpr int StallCheckMilliseconds = 50;
constexpr int IdleMilliseconds = 60'000;

CURLM* StartCurl()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

void StopCurl(CURLM* multi)
{
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

} // namespace

// The thread starts in the constructor, so it must stay the last member: Serve uses all the others
// at once.
HttpClient::HttpClient() : _multi(StartCurl(), StopCurl), _thread(&HttpClient::Serve, this) {}

HttpClient::~HttpClient()
{
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    curl_multi_wakeup(_multi.get());
    _thread.join();
}

Task<HttpResponse> HttpClient::Send(HttpRequest request)
{
    const RequestId id = ++_lastId;
    if (!request.expendable)
        _essential.insert(id);
    // The transfer takes a copy of the time-outs here, so the network thread never reads
    // _timeouts.
    auto transfer = std::make_unique<HttpTransfer>(std::move(request), _timeouts);
    {
        const std::scoped_lock lock(_mutex);
        _added.emplace(id, std::move(transfer));
    }
    curl_multi_wakeup(_multi.get());
    return _waiters[id].GetTask();
}

void HttpClient::Dispatch()
{
    std::unique_lock lock(_mutex);
    // The lock is released before any task resumes, because resumed code may call Send, which
    // takes the same mutex.
    auto responses = std::exchange(_responses, {});
    lock.unlock();
    for (auto& [id, response] : responses) {
        _essential.erase(id);
        // The waiter leaves the map before it completes, so code it resumes finds the map free of
        // it and may add new ones.
        _waiters.extract(id).mapped().Complete(std::move(response));
    }
}

bool HttpClient::WaitForResponses(double limitSeconds)
{
    std::unique_lock lock(_mutex);
    return _responded.wait_for(lock, std::chrono::duration<double>(limitSeconds),
                               [this] { return _responses.size() == _waiters.size(); });
}

void HttpClient::WaitBeforeQuitting(double limitSeconds)
{
    std::unique_lock lock(_mutex);
    _responded.wait_for(lock, std::chrono::duration<double>(limitSeconds), [this] {
        const auto isEssential = [this](const auto& response) { return _essential.contains(response.first); };
        return std::ranges::count_if(_responses, isEssential) == std::ssize(_essential);
    });
}

void HttpClient::Serve()
{
    while (AdmitNewTransfers()) {
        int stillRunning = 0;
        curl_multi_perform(_multi.get(), &stillRunning);
        CollectEndedTransfers();
        // A wake-up from Send or the destructor ends this wait early. While transfers run it stays
        // short, so that their limits are checked even when no data comes.
        curl_multi_poll(_multi.get(), nullptr, 0, _running.empty() ? IdleMilliseconds : StallCheckMilliseconds,
                        nullptr);
    }
    while (!_running.empty())
        End(_running.begin(), CURLE_ABORTED_BY_CALLBACK);
}

/// Answers false when it is time to stop.
bool HttpClient::AdmitNewTransfers()
{
    const std::scoped_lock lock(_mutex);
    for (const auto& [id, transfer] : _added)
        curl_multi_add_handle(_multi.get(), transfer->Handle());
    // Merging even when stopping lets Serve end the newcomers along with the rest.
    _running.merge(_added);
    return !_stopping;
}

void HttpClient::CollectEndedTransfers()
{
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &messagesLeft)) {
        const auto handleOf = [](const auto& entry) { return entry.second->Handle(); };
        // The result is copied into the argument before End removes the handle, after which
        // libcurl's message is no longer valid.
        End(std::ranges::find(_running, message->easy_handle, handleOf), message->data.result);
    }
    for (auto next = _running.begin(); next != _running.end();) {
        // End erases the entry, so the iterator has to move on first.
        if (const auto transfer = next++; transfer->second->CheckLimits())
            End(transfer, CURLE_OPERATION_TIMEDOUT);
    }
}

void HttpClient::End(Transfers::iterator transfer, int result)
{
    const RequestId id = transfer->first;
    curl_multi_remove_handle(_multi.get(), transfer->second->Handle());
    HttpResponse response = transfer->second->Finish(result);
    _running.erase(transfer);

    const std::scoped_lock lock(_mutex);
    _responses.emplace_back(id, std::move(response));
    _responded.notify_all();
}

} // namespace engine
