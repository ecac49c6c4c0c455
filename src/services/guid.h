#pragma once

#include <string>
#include <string_view>

namespace game {

/// A random GUID: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

bool IsGuid(std::string_view text);

} // namespace game
