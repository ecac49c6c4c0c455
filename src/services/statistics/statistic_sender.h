#pragma once

#include "engine/base/task.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace game {

class BaseStatisticEvent;
class SqLiteController;

struct RequestResult {
    bool Success = false;
    std::string Response;
};

/// The way to the statistics server.
struct StatisticRoute {
    /// One form post, past the outbox.
    engine::Task<RequestResult> SendRequest(std::string eventType, std::string postData) const;
    engine::Task<RequestResult> SendRequest(const BaseStatisticEvent& event) const;

    /// The scheme and host.
    std::string serverUrl;
    /// "host:port", or empty.
    std::string proxy;
    /// Nothing is posted: a tester has yet to choose the proxy.
    bool isClosed = false;
};

/// Gets events to the statistics server in their order, however long it is away. Each is first stored in the outbox,
/// and leaves it only once the server has accepted it.
///
/// Its operations are for the main thread; the database is worked on elsewhere.
class StatisticSender : public engine::Object {
public:
    /// Hears, on the main thread, of failures of the database. A post that fails is no error.
    using ErrorCallback = std::function<void(const std::string& message)>;

    /// `route` is asked before every post.
    StatisticSender(const std::filesystem::path& databaseFile, std::function<StatisticRoute()> route,
                    ErrorCallback errorCallback);

    /// Ends when the event is stored. Rows that an earlier attempt left behind go out first.
    engine::Task<> AddToDataBaseAndTrySend(std::string eventType, std::string postData);

    /// Stores what it was given, closes the file, and from then on stores and posts nothing.
    void Stop();

private:
    engine::Task<> TryToSendNextToServer();
    engine::Task<bool> SendOldestRow();
    void Report(const std::exception& error) const;

    /// Runs `work` with the database, on a worker, after all the work before it.
    template <class Work>
    auto WithDatabase(Work work);

    std::shared_ptr<SqLiteController> _statisticDatabase;
    std::function<StatisticRoute()> _route;
    ErrorCallback _errorCallback;
    bool _busy = false;
    bool _stopped = false;
};

} // namespace game
