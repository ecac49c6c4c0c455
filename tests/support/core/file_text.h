#pragma once

#include <filesystem>
#include <string>

namespace support {

/// The whole of a file, byte for byte: "" for one that cannot be read.
std::string FileText(const std::filesystem::path& file);

} // namespace support
