#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class ByteStream;

/// Throws an `AssetError` when the file cannot be read.
std::string ReadContentFile(const std::filesystem::path& file);

/// The files of one group, wherever they lie. Copies are cheap, and any thread may read.
struct GroupFiles {
    std::string label;
    /// Takes a name from the group's manifest. Throws when there is no such file.
    std::function<std::string(const std::string&)> read;
    /// The same, for a file to be read a piece at a time.
    std::function<std::unique_ptr<ByteStream>(const std::string&)> open;

    static GroupFiles InFolder(const std::filesystem::path& folder);

    /// A pack is a zip archive of one group's folder. It is never unpacked, so the names in it cannot reach the disk.
    /// Throws when any of it is damaged.
    static GroupFiles InPack(const std::filesystem::path& file);
};

} // namespace engine
