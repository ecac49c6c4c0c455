#pragma once

#include "pipeline/base/files.h"

#include <map>

namespace pipeline {

using TextTable = std::map<std::string, std::string>;

/// All of these throw, saying where, when the text is not JSON of that shape or has a key twice in one object.
void CheckJson(std::string_view text);
TextTable ParseTable(std::string_view text);
std::map<std::string, TextTable> ParseTables(std::string_view text);

/// The text as a JSON string, with its quotes.
std::string Quote(const std::string& text);

} // namespace pipeline
