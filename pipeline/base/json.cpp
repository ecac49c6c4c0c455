#include "pipeline/base/json.h"

#include <set>

#include <nlohmann/json.hpp>

namespace pipeline {
namespace {

using Json = nlohmann::json;

Json Parse(std::string_view text)
{
    std::vector<std::set<std::string>> openObjects;
    const auto refuseRepeats = [&](int, Json::parse_event_t event, const Json& value) {
        if (event == Json::parse_event_t::object_start)
            openObjects.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            openObjects.pop_back();
        else if (event == Json::parse_event_t::key && !openObjects.back().insert(value).second)
            throw std::runtime_error("the key " + value.dump() + " is there twice");
        return true;
    };
    return Json::parse(text, refuseRepeats, /*allow_exceptions=*/true, /*ignore_comments=*/true);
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
