/*
 * Wraps a POSIX descriptor so that failed calls, apart from closing, become a FileError. Reads and
 * writes repeat when a signal interrupts them, and the capped and the piecewise reads advance the
 * same file offset. Failed system calls end in Fail, which takes its reason from errno, so nothing
 * that could change errno may come between the two.
 */
#include "engine/storage/file_descriptor.h"

#include "engine/storage/file_system.h"

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

FileDescriptor::FileDescriptor(std::filesystem::path path, int flags)
    : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0666))
{
    // Throwing here means the destructor never runs, so close is not given a negative descriptor.
    if (_descriptor < 0)
        Fail("open");
}

FileDescriptor::~FileDescriptor()
{
    close(_descriptor);
}

std::string FileDescriptor::ReadToEnd(std::size_t maxBytes)
{
    const auto tooLarge = [&] {
        throw FileError(fmt::format("Cannot read {}: it holds more than {} bytes", _path.string(), maxBytes));
    };
    if (struct stat status{}; fstat(_descriptor, &status) == 0 && std::uintmax_t(status.st_size) > maxBytes)
        tooLarge();

    // The size can change while it is read, and a device has none, so the reading itself stops one byte past the cap.
    std::string bytes;
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const std::size_t left = maxBytes - bytes.size();
        // With a cap of 100, the first read asks for 101 bytes: getting 101 proves the excess,
        // while getting exactly 100 leads to one more read of 1 byte that finds the end. The
        // addition happens only below the buffer size, so even the largest cap cannot overflow.
        const std::size_t wanted = left < buffer.size() ? left + 1 : buffer.size();
        const ssize_t count = read(_descriptor, buffer.data(), wanted);
        if (count == 0)
            break;
        if (count > 0)
            bytes.append(buffer.data(), count);
        else if (errno != EINTR)
            Fail("read");
        if (bytes.size() > maxBytes)
            tooLarge();
    }
    return bytes;
}

std::size_t FileDescriptor::ReadSome(std::span<char> into)
{
    for (;;) {
        const ssize_t count = read(_descriptor, into.data(), into.size());
        if (count >= 0)
            return std::size_t(count);
        if (errno != EINTR)
            Fail("read");
    }
}

std::uintmax_t FileDescriptor::Size() const
{
    struct stat status{};
    if (fstat(_descriptor, &status) != 0)
        Fail("inspect");
    return std::uintmax_t(status.st_size);
}

void FileDescriptor::RequireRegularFile() const
{
    struct stat status{};
    if (fstat(_descriptor, &status) != 0)
        Fail("inspect");
    if (!S_ISREG(status.st_mode))
        throw FileError(fmt::format("Cannot read {}: it is not a regular file", _path.string()));
}

void FileDescriptor::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
        // A write may take only part: 6 of 10 bytes leaves 4 for the next turn.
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
