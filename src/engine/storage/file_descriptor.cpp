#include "engine/storage/file_descriptor.h"

#include "engine/storage/file_system.h"

#include <array>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

FileDescriptor::FileDescriptor(std::filesystem::path path, int flags)
    : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0666))
{
    if (_descriptor < 0)
        Fail("open");
}

FileDescriptor::~FileDescriptor()
{
    close(_descriptor);
}

std::string FileDescriptor::ReadToEnd()
{
    std::string bytes;
    std::array<char, 64 * 1024> buffer;
    while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
        if (count > 0)
            bytes.append(buffer.data(), count);
        else if (errno != EINTR)
            Fail("read");
    }
    return bytes;
}

void FileDescriptor::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            Fail("write");
    }
}

void FileDescriptor::Sync()
{
    // EINVAL: the file system has no way to sync this, as some have none for folders.
    if (fsync(_descriptor) != 0 && errno != EINVAL)
        Fail("sync");
}

void FileDescriptor::Fail(std::string_view action) const
{
    throw FileError(action, _path, std::error_code(errno, std::generic_category()));
}

} // namespace engine
