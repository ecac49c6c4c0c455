#pragma once

#include <string>
#include <string_view>

namespace pipeline {

/// Turns the text of a level (docs/levels.md) into a level file. Throws, naming the line at fault.
std::string PackLevel(std::string_view source);

} // namespace pipeline
