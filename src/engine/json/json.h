#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Says what is wrong with a document and where: "bank.json: Goods[3].Price: expected a number, found a string".
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// How deeply arrays and objects may nest. Reading and freeing a value recurse, so depth must be bounded; templates,
/// the deepest documents, need about 30.
inline constexpr std::size_t MaxJsonDepth = 128;

/// A parsed JSON value. Objects keep the order of their keys. Most code never sees one: it describes its classes with
/// field tables and calls `ReadJson` and `WriteJson` (fields.h).
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    Json() = default;
    explicit Json(bool value);
    explicit Json(std::int64_t value);
    explicit Json(double value);
    explicit Json(std::string value);
    explicit Json(Array value);
    explicit Json(Members value);

    /// Throws a `JsonError` that names `file`, line and column. Comments are allowed.
    static Json Parse(std::string_view text, std::string_view file);

    bool IsNull() const { return _value.index() == 0; }

    /// The value, if it is a bool, std::int64_t, double, std::string, Array or Members as asked.
    template <class Kind>
    const Kind* If() const
    {
        return std::get_if<Kind>(&_value);
    }

    template <class Kind>
    Kind* If()
    {
        return std::get_if<Kind>(&_value);
    }

    /// The member of exactly that key, if this is an object that has one.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);

    /// "a string", "an array" and so on, for messages.
    std::string_view KindName() const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace engine
