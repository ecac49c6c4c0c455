#pragma once

#include <filesystem>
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

    std::string ReadToEnd();
    void Write(std::string_view bytes);

    /// Returns once what was written has reached the disk.
    void Sync();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace engine
