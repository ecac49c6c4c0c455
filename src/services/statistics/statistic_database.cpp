/*
 * Keeps waiting events as rows of one SQLite table, used as a queue: new rows get the highest id,
 * the lowest id is read first, and a row leaves when its id is named. The queue's statements all
 * pass through Run, which has Connection open the file on demand, so a statement after Disconnect
 * opens it again.
 */
#include "services/statistics/statistic_database.h"

#include "engine/storage/file_system.h"

namespace game {

SqLiteController::SqLiteController(engine::FileSystem& files, std::filesystem::path file)
    : _files(files), _file(std::move(file))
{
}

void SqLiteController::AddToDatabase(std::string_view eventType, std::string_view postData)
{
    Run("INSERT INTO userTable(eventType, eventData) VALUES(@eventType, @eventData)", {eventType, postData});
}

std::optional<DataBaseResult> SqLiteController::GetFromDatabase()
{
    const auto rows = Run("SELECT id, eventType, eventData FROM userTable ORDER BY id ASC LIMIT 1", {});
    if (rows.empty())
        return std::nullopt;
    return DataBaseResult{rows[0].Integer(0), rows[0].Text(1), rows[0].Text(2)};
}

void SqLiteController::RemoveRowById(std::int64_t id)
{
    Run("DELETE FROM userTable WHERE id = @id", {id});
}

std::vector<engine::SqlRow> SqLiteController::Run(std::string_view statement, Parameters parameters)
{
    try {
        return Connection().Run(statement, parameters);
    } catch (const engine::SqlError& error) {
        if (!error.IsCorruption())
            throw;
    }

    // The connection is closed before its file is removed. The old rows are lost, but the
    // statement is repeated on the new table, so an event being added is still stored; a second
    // failure reaches the caller.
    Disconnect();
    for (const char* suffix : {"-wal", "-shm", ""})
        _files.Remove(_file.string() + suffix);
    return Connection().Run(statement, parameters);
}

engine::SqlDatabase& SqLiteController::Connection()
{
    if (!_connection) {
        // A write-ahead log keeps the file sound through a kill or a power cut, without a sync for every event.
        engine::SqlDatabase database(_file);
        database.Run("PRAGMA journal_mode = WAL");
        database.Run("PRAGMA synchronous = NORMAL");
        database.Run(R"(CREATE TABLE IF NOT EXISTS "userTable" )"
                     R"(("id" INTEGER PRIMARY KEY AUTOINCREMENT, "eventType" TEXT, "eventData" TEXT))");
        // Kept only once the table exists, so after a failure above the next call starts over.
        _connection = std::move(database);
    }
    return *_connection;
}

} // namespace game
