#pragma once

#include "engine/storage/sql_database.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class FileSystem;
}

namespace game {

/// One row of the outbox.
struct DataBaseResult {
    std::int64_t PendingId = 0;
    std::string EventType;
    std::string EventPostData;
};

/// The statistics outbox: the events that the server has not accepted yet, in an SQLite file.
///
/// It is for one thread at a time, and opens its file when first used. A damaged file is replaced by an empty one; any
/// other failure is thrown.
class SqLiteController {
public:
    SqLiteController(engine::FileSystem& files, std::filesystem::path file);

    void AddToDatabase(std::string_view eventType, std::string_view postData);

    /// The oldest row.
    std::optional<DataBaseResult> GetFromDatabase();
    void RemoveRowById(std::int64_t id);
    void Disconnect() { _connection.reset(); }

private:
    using Parameters = std::initializer_list<engine::SqlDatabase::Parameter>;

    std::vector<engine::SqlRow> Run(std::string_view statement, Parameters parameters);
    engine::SqlDatabase& Connection();

    engine::FileSystem& _files;
    std::filesystem::path _file;
    std::optional<engine::SqlDatabase> _connection;
};

} // namespace game
