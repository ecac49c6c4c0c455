/*
 * Moves events from the caller to the outbox and from there to the server. Storing an event starts
 * a loop that posts the oldest row, deletes it once accepted, and goes on until the outbox is
 * empty or a post fails. The flags _busy and _stopped are checked around each wait, since other
 * calls may run in between.
 */
#include "services/statistics/statistic_sender.h"

#include "engine/net/http_client.h"
#include "engine/storage/file_system.h"
#include "engine/workers/workers.h"
#include "services/statistics/base_statistic_event.h"
#include "services/statistics/statistic_database.h"

#include <utility>

#include <fmt/format.h>

namespace game {

engine::Task<RequestResult> StatisticRoute::SendRequest(std::string eventType, std::string postData) const
{
    // The default result counts as a failure, so a queued row stays in the outbox while the route
    // is closed.
    if (isClosed)
        co_return {};
    const engine::HttpResponse response = co_await engine::HttpClient::Current().Send(
        {.url = fmt::format("{}/android/{}/", serverUrl, eventType), .formBody = std::move(postData), .proxy = proxy});
    co_return response.Succeeded() ? RequestResult{true, response.body} : RequestResult{};
}

engine::Task<RequestResult> StatisticRoute::SendRequest(const BaseStatisticEvent& event) const
{
    return SendRequest(std::string(event.GetEventType()), event.GetPostData());
}

StatisticSender::StatisticSender(const std::filesystem::path& databaseFile, std::function<StatisticRoute()> route,
                                 ErrorCallback errorCallback)
    : _statisticDatabase(std::make_shared<SqLiteController>(engine::FileSystem::Current(), databaseFile)),
      _route(std::move(route)),
      _errorCallback(std::move(errorCallback))
{
}

template <class Work>
auto StatisticSender::WithDatabase(Work work)
{
    // The shared pointer in the lambda keeps the database alive until the work has run, even if
    // the sender is gone by then.
    return engine::Workers::Current().RunInOrder(
        _statisticDatabase.get(), [database = _statisticDatabase, work = std::move(work)] { return work(*database); });
}

engine::Task<> StatisticSender::AddToDataBaseAndTrySend(std::string eventType, std::string postData)
{
    if (_stopped)
        co_return;
    try {
        co_await WithDatabase([eventType = std::move(eventType), postData = std::move(postData)](
                                  SqLiteController& database) { database.AddToDatabase(eventType, postData); });
    } catch (const std::exception& error) {
        // This event is lost, but the rows already waiting still get their attempt below.
        Report(error);
    }
    TryToSendNextToServer();
}

void StatisticSender::Stop()
{
    // Set before the file is closed, so that no later step queues database work, which would open
    // the file again.
    if (std::exchange(_stopped, true))
        return;
    // The game is ending, and may delete the file next: nothing must be left to write to it.
    WithDatabase([](SqLiteController& database) { database.Disconnect(); });
    engine::Workers::Current().WaitForWork();
}

engine::Task<> StatisticSender::TryToSendNextToServer()
{
    // One loop at a time: a second would read the same oldest row and post it twice. The running
    // loop also takes up rows stored meanwhile, as it asks for the oldest each time.
    if (std::exchange(_busy, true))
        co_return;
    try {
        while (!_stopped && co_await SendOldestRow()) {
        }
    } catch (const std::exception& error) {
        Report(error);
    }
    // Also reached after an exception; otherwise no later event could start the loop.
    _busy = false;
}

/// Answers false when the attempt is over. Nothing retries by itself: the next event starts the next attempt.
engine::Task<bool> StatisticSender::SendOldestRow()
{
    const std::optional<DataBaseResult> row = co_await WithDatabase(std::mem_fn(&SqLiteController::GetFromDatabase));
    if (!row || _stopped)
        co_return false;

    const RequestResult result = co_await _route().SendRequest(row->EventType, row->EventPostData);
    // The row is kept and blocks those behind it, which preserves the order: if 4 is accepted and
    // 5 fails, the next attempt begins with 5.
    if (!result.Success || _stopped)
        co_return false;

    // Deleting only after acceptance means that a run cut short in between repeats the event
    // rather than losing it.
    co_await WithDatabase([id = row->PendingId](SqLiteController& database) { database.RemoveRowById(id); });
    co_return true;
}

void StatisticSender::Report(const std::exception& error) const
{
    if (!_stopped)
        _errorCallback(error.what());
}

} // namespace game
