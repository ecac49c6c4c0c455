#include "pipeline/base/json.h"

#include "engine/json/json.h"

#include <fmt/format.h>

#include <set>

#include <nlohmann/json.hpp>

namespace pipeline {
namespace {

using Json = nlohmann::json;

/// Refuses what the game would refuse to read, as well as repeated keys.
Json Parse(std::string_view text)
{
    std::vector<std::set<std::string>> openObjects;
    const auto check = [&](int depth, Json::parse_event_t event, const Json& value) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && std::size_t(depth) >= engine::MaxJsonDepth)
            throw std::runtime_error(fmt::format("nested more than {} deep", engine::MaxJsonDepth));
        if (event == Json::parse_event_t::object_start)
            openObjects.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            openObjects.pop_back();
        else if (event == Json::parse_event_t::key && !openObjects.back().insert(value).second)
            throw std::runtime_error("the key " + value.dump() + " is there twice");
        return true;
    };
    try {
        return Json::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        // The library's own prefix goes, and so does its quotation of the text, which may hold bytes that are no text.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        throw std::runtime_error(std::string(message.substr(0, message.find("; last read"))));
    }
}

} // namespace

void CheckJson(std::string_view text)
{
    Parse(text);
}

TextTable ParseTable(std::string_view text)
{
    return Parse(text);
}

std::map<std::string, TextTable> ParseTables(std::string_view text)
{
    return Parse(text);
}

std::string Quote(const std::string& text)
{
    return Json(text).dump();
}

} // namespace pipeline
