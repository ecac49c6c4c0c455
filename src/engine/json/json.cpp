/*
 * Turns JSON text into a `Json` tree and answers lookups in it. `Json::Parse` runs the nlohmann
 * parser, whose events `Builder` gathers: open containers wait on a stack, and each finished value
 * goes into the innermost one or becomes the root. A malformed text ends in a `JsonError` thrown
 * from within the callbacks.
 */
#include "engine/json/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    explicit Builder(std::string_view file) : _file(file) {}

    // Moves the root out, so it can be taken once, after the parser has returned.
    Json TakeResult() { return std::move(_root); }

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(Json(value)); }
    bool number_integer(std::int64_t value) override { return Add(Json(value)); }
    bool number_float(double value, const std::string&) override { return Add(Json(value)); }
    bool string(std::string& value) override { return Add(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json(Json::Members())); }
    bool start_array(std::size_t) override { return Open(Json(Json::Array())); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(std::uint64_t value) override
    {
        // The parser reports whole numbers without a minus sign here. 5 is stored as an integer,
        // while 9223372036854775808, one past the largest std::int64_t, becomes a double.
        return Add(std::in_range<std::int64_t>(value) ? Json(std::int64_t(value)) : Json(double(value)));
    }

    bool key(std::string& key) override
    {
        // The member goes in with a null value, which `Add` fills when the value arrives. A
        // repeated key gets a second member.
        _open.back().If<Json::Members>()->push_back({std::move(key), {}});
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override
    {
        // The library's own prefix goes, and so does its quotation of the text, which may be a player's.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        // Without that marker the search gives npos, and the whole message stays.
        message = message.substr(0, message.find("; last read"));
        if (message.starts_with("parse error at"))
            throw JsonError(fmt::format("{}: {}", _file, message));
        // Messages of the other form, such as a number overflow, carry no position, so the byte is
        // added here.
        throw JsonError(fmt::format("{}: at byte {}: {}", _file, position, message));
    }

private:
    bool Add(Json value)
    {
        if (_open.empty())
            _root = std::move(value);
        else if (auto* array = _open.back().If<Json::Array>())
            array->push_back(std::move(value));
        else
            _open.back().If<Json::Members>()->back().value = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        // The 129th open container throws. The error names the outermost object's current key,
        // which exists because `key` ran before the nested value began.
        if (_open.size() == MaxJsonDepth) {
            const auto* members = _open.front().If<Json::Members>();
            throw JsonError(fmt::format("{}: {}: nested more than {} deep", _file,
                                        members ? members->back().key : "the outermost array", MaxJsonDepth));
        }
        _open.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        // The container leaves the stack first, so that `Add` finds its parent on top, or an empty
        // stack for the root.
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    std::string_view _file;
    std::vector<Json> _open;
    Json _root;
};

} // namespace

Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Members value) : _value(std::move(value)) {}

Json Json::Parse(std::string_view text, std::string_view file)
{
    Builder builder(file);
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return builder.TakeResult();
}

const Json* Json::Find(std::string_view key) const
{
    // A linear search in document order: with duplicate keys the first one wins.
    if (const auto* members = If<Members>())
        for (const Member& member : *members)
            if (member.key == key)
                return &member.value;
    return nullptr;
}

Json* Json::Find(std::string_view key)
{
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

std::string_view Json::KindName() const
{
    // Follows the order of the variant's alternatives; integer and double share a name.
    constexpr std::string_view Names[] = {"null",     "a boolean", "a number", "a number",
                                          "a string", "an array",  "an object"};
    return Names[_value.index()];
}

} // namespace engine
