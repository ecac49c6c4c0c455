#include "engine/storage/data_folders.h"

#include "engine/storage/file_system.h"

#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

std::filesystem::path HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* account = getpwuid(getuid()))
        return account->pw_dir;
    throw FileError("There is no home folder to keep the game's data in: set HOME or XDG_DATA_HOME");
}

FileDescriptor CreateAndOpen(const std::filesystem::path& root, const std::filesystem::path& persistentData)
{
    FileSystem().CreateFolders(persistentData);
    return FileDescriptor(root, O_RDONLY | O_DIRECTORY);
}

} // namespace

std::filesystem::path DataFolders::DefaultRoot()
{
    // The XDG rules ask that a relative path be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    return (dataHome && *dataHome == '/' ? dataHome : HomeFolder() / ".local/share") / "brambleford";
}

DataFolders::DataFolders(const std::filesystem::path& root)
    : _root(root), _persistentData(root / "Brambleford"), _lock(CreateAndOpen(_root, _persistentData))
{
    // The lock is on the folder itself, since the game may delete every file in it.
    if (flock(_lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw DataFolderInUse(fmt::format("Brambleford is already running on {}", _root.string()));
}

} // namespace engine
