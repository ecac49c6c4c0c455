#pragma once

#include <filesystem>

namespace support {

/// Copies the shipped world's files into `parent`/world, with the scenarios beside that folder as the checkout keeps
/// them, and answers the copy's folder.
std::filesystem::path CopyShippedWorld(const std::filesystem::path& parent);

} // namespace support
