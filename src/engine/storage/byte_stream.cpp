/*
 * Opens regular files for streaming and serves bytes in memory from an advancing position.
 */
#include "engine/storage/byte_stream.h"

#include <algorithm>

#include <fcntl.h>

namespace engine {

FileStream::FileStream(std::filesystem::path file) : _file(std::move(file), O_RDONLY)
{
    // A pipe or a device could hold the reader for good.
    _file.RequireRegularFile();
}

MemoryStream::MemoryStream(std::string bytes)
{
    // The view needs the string at its final address, as short text lies inside the string object.
    const auto owned = std::make_shared<const std::string>(std::move(bytes));
    _bytes = *owned;
    _owner = owned;
}

MemoryStream::MemoryStream(std::shared_ptr<const void> owner, std::string_view bytes)
    : _owner(std::move(owner)), _bytes(bytes)
{
}

std::size_t MemoryStream::Read(std::span<char> into)
{
    // Ten bytes read four at a time give 4, 4, 2, then 0.
    const std::size_t count = std::min(into.size(), _bytes.size() - _position);
    std::copy_n(_bytes.data() + _position, count, into.data());
    _position += count;
    return count;
}

} // namespace engine
