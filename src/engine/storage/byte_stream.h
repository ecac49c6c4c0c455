#pragma once

#include "engine/storage/file_descriptor.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Bytes taken a piece at a time, so that a large file is never held whole.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    /// All that it holds, read or not, as far as it is known when asked.
    virtual std::uintmax_t Size() const = 0;
    /// Fills the front of `into` with what comes next, and answers how many bytes: 0 only at the end. A failure
    /// throws.
    virtual std::size_t Read(std::span<char> into) = 0;
};

/// A regular file, read as it is asked for. Every failure is a FileError.
class FileStream final : public ByteStream {
public:
    explicit FileStream(std::filesystem::path file);

    std::uintmax_t Size() const override { return _file.Size(); }
    std::size_t Read(std::span<char> into) override { return _file.ReadSome(into); }

private:
    FileDescriptor _file;
};

/// Bytes that are in memory already, held by whoever owns them for as long as the stream lives.
class MemoryStream final : public ByteStream {
public:
    explicit MemoryStream(std::string bytes);
    /// `bytes` lie inside what `owner` keeps.
    MemoryStream(std::shared_ptr<const void> owner, std::string_view bytes);

    std::uintmax_t Size() const override { return _bytes.size(); }
    std::size_t Read(std::span<char> into) override;

private:
    std::shared_ptr<const void> _owner;
    std::string_view _bytes;
    std::size_t _position = 0;
};

} // namespace engine
