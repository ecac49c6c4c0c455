#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// An open file or folder, closed with the object. Every failure is a FileError that names the path.
class FileDescriptor {
public:
    /// `flags` are those of open(2). No child process inherits the descriptor.
    FileDescriptor(std::filesystem::path path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return _descriptor; }

    /// Refuses, before reading further, what holds more than `maxBytes`.
    std::string ReadToEnd(std::size_t maxBytes);
    /// Fills the front of `into` with what comes next, and answers how many bytes: 0 only at the end.
    std::size_t ReadSome(std::span<char> into);
    /// In bytes, as the file is now.
    std::uintmax_t Size() const;

    /// Throws unless this is a regular file, links followed.
    void RequireRegularFile() const;
    void Write(std::string_view bytes);

    /// Returns once what was written has reached the disk.
    void Sync();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace engine
