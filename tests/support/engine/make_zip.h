#pragma once

#include <string>
#include <utility>
#include <vector>

namespace support {

/// The bytes of a zip archive of these names and contents, stored as they are unless `compressed`.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries, bool compressed = false);

} // namespace support
