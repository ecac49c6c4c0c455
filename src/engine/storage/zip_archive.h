#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct zip;

namespace engine {

class ZipError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a zip archive that lies in memory. A damaged archive or entry is a ZipError.
class ZipArchive {
public:
    /// The bytes must outlive the object.
    explicit ZipArchive(std::string_view bytes);

    size_t EntryCount() const;

    /// The name as the archive gives it. It may be absolute or step up to a parent folder.
    std::string EntryName(size_t index) const;

    /// The unpacked entry, checked against its checksum. One that unpacks to more than `maxBytes` is refused before
    /// more than that is unpacked, whatever size it claims.
    std::string Read(size_t index, std::size_t maxBytes) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

/// The checksum of the zip format.
std::uint32_t Crc32(std::string_view bytes);

} // namespace engine
