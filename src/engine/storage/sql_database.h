#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class SqlError final : public std::runtime_error {
public:
    SqlError(const std::string& message, bool isCorruption) : std::runtime_error(message), _isCorruption(isCorruption)
    {
    }

    /// The file is damaged or is no database, so trying again will not help.
    bool IsCorruption() const { return _isCorruption; }

private:
    bool _isCorruption;
};

/// One row of a result. Columns are converted by SQLite's rules: NULL reads as 0 or as the empty text.
class SqlRow {
public:
    std::int64_t Integer(size_t column) const { return _columns.at(column).integer; }
    const std::string& Text(size_t column) const { return _columns.at(column).text; }

private:
    friend class SqlDatabase;

    struct Column {
        std::int64_t integer;
        std::string text;
    };
    std::vector<Column> _columns;
};

/// A connection to an SQLite file, for one thread at a time. Every failure is an SqlError.
class SqlDatabase {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;

    /// Creates the file when there is none.
    explicit SqlDatabase(const std::filesystem::path& file);

    /// Runs one statement with its parameters bound in order, and returns the rows that it gives.
    std::vector<SqlRow> Run(std::string_view statement, std::initializer_list<Parameter> parameters = {});

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace engine
