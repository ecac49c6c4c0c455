/*
 * Opens an SQLite file and runs statements on it. `Run` prepares a statement, binds its
 * parameters, steps through the result and copies each row out, so the rows do not depend on the
 * statement afterwards. Result codes go through `Check`, which turns failures into exceptions,
 * while owning pointers release the statement and the connection on every way out.
 */
#include "engine/storage/sql_database.h"

#include <sqlite3.h>

namespace engine {
namespace {

int Bind(sqlite3_stmt* statement, int index, const SqlDatabase::Parameter& parameter)
{
    if (const auto* integer = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *integer);

    // A null pointer would be bound as NULL, not as the empty text.
    const auto text = std::get<std::string_view>(parameter);
    // With `SQLITE_STATIC` SQLite keeps the pointer and copies nothing, so the text must stay in
    // place until `Run` finalizes the statement.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::string TextOf(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count is asked for after the text, because the conversion to text can change it.
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

} // namespace

SqlDatabase::SqlDatabase(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives a handle even when opening fails. It is owned before the check, so that
    // `Check` can read its message and it is closed when the constructor throws.
    _connection.reset(connection);
    Check(result);
}

std::vector<SqlRow> SqlDatabase::Run(std::string_view statement, std::initializer_list<Parameter> parameters)
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement.data(), static_cast<int>(statement.size()), &prepared,
                             nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

    // SQLite counts parameters from 1.
    for (int index = 1; const Parameter& parameter : parameters)
        Check(Bind(prepared, index++, parameter));

    std::vector<SqlRow> rows;
    int result;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row._columns.push_back({sqlite3_column_int64(prepared, column), TextOf(prepared, column)});
    }
    // A failure halfway through the rows ends the loop too; it throws here, and the rows read so
    // far are dropped.
    Check(result);
    return rows;
}

void SqlDatabase::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw SqlError(sqlite3_errmsg(_connection.get()), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

} // namespace engine
