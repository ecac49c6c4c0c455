/*
 * Carries out file operations, turning their failures into FileError and letting a fault rule fail
 * chosen steps. An atomic write goes to a sibling, which is synced, renamed over the target and
 * followed by a sync of the folder; that order is what makes the replacement whole and lasting.
 * Begin asks the rule ahead of a step, and Check turns a returned error code into an exception.
 */
#include "engine/storage/file_system.h"

#include "engine/storage/file_descriptor.h"

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Short of the usual limit of 255, to leave room for the suffix of a file that is written aside.
constexpr size_t MaxFileNameLength = 200;

void Check(std::error_code error, std::string_view action, const fs::path& path)
{
    if (error)
        throw FileError(action, path, error);
}

fs::path WithSuffix(fs::path path, std::string_view suffix)
{
    // Appends without a separator, so `save.dat` becomes `save.dat.new` in the same folder.
    return path += suffix;
}

} // namespace

FileError::FileError(std::string_view action, const fs::path& path, std::error_code reason)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), reason.message()))
{
}

void FileSystem::SetFaultRule(FaultRule rule)
{
    const std::scoped_lock lock(_faultMutex);
    _faultRule = std::move(rule);
}

bool FileSystem::Exists(const fs::path& path) const
{
    // A path that cannot be examined counts as absent.
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string FileSystem::Read(const fs::path& file, std::size_t maxBytes) const
{
    Begin(FileOperation::Read, file);
    // Opening a pipe would otherwise wait for a writer. For a regular file the flag changes nothing.
    FileDescriptor descriptor(file, O_RDONLY | O_NONBLOCK);
    descriptor.RequireRegularFile();
    return descriptor.ReadToEnd(maxBytes);
}

std::vector<fs::path> FileSystem::ListFiles(const fs::path& folder) const
{
    Begin(FileOperation::List, folder);
    std::vector<fs::path> files;
    std::error_code error;
    // A failed step ends the walk with the error still set, so the Check below throws and a
    // partial list is not returned.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (std::error_code vanished; entry->is_regular_file(vanished))
            files.push_back(entry->path());
    }
    Check(error, "list", folder);
    std::ranges::sort(files);
    return files;
}

void FileSystem::Write(const fs::path& file, std::string_view bytes)
{
    Begin(FileOperation::Create, file);
    FileDescriptor descriptor(file, O_WRONLY | O_CREAT | O_TRUNC);
    // A simulated failure of a 7-byte write leaves 3 bytes in the file, so callers meet a torn
    // file and not just an exception.
    if (IsToFail(FileOperation::Write, file)) {
        // As a full disk would.
        descriptor.Write(bytes.substr(0, bytes.size() / 2));
        throw FileError("write", file, std::make_error_code(std::errc::no_space_on_device));
    }
    descriptor.Write(bytes);
    Begin(FileOperation::Sync, file);
    descriptor.Sync();
}

void FileSystem::WriteAtomically(const fs::path& file, std::string_view bytes)
{
    const fs::path sibling = WithSuffix(file, ".new");
    try {
        Write(sibling, bytes);
        Rename(sibling, file);
    } catch (const FileError&) {
        // If only the folder sync failed, the sibling has already become the file: this finds
        // nothing, and the caller gets an error though the new content is in place.
        TryRemove(sibling);
        throw;
    }
}

void FileSystem::Rename(const fs::path& from, const fs::path& to)
{
    Begin(FileOperation::Rename, to);
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "replace", to);
    SyncFolderOf(to);
}

void FileSystem::ReplaceFolder(const fs::path& from, const fs::path& to)
{
    if (!Exists(to))
        return Rename(from, to);

    Begin(FileOperation::Rename, to);
    // The exchange leaves the old folder under `from`, which is why that path is removed at the
    // end. After the fallback `from` is gone already, and that removal does nothing.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno != EINVAL)
            throw FileError("replace", to, std::error_code(errno, std::generic_category()));

        // This file system cannot exchange. Between these two steps there is no folder, but never half of one.
        const fs::path old = WithSuffix(to, ".old");
        // A folder cannot be renamed onto one that holds files, so any leftover goes first.
        Remove(old);
        Rename(to, old);
        Rename(from, to);
        TryRemove(old);
    }
    SyncFolderOf(to);
    TryRemove(from);
}

void FileSystem::CreateFolders(const fs::path& folder)
{
    Begin(FileOperation::CreateFolder, folder);
    std::error_code error;
    fs::create_directories(folder, error);
    Check(error, "create", folder);
}

void FileSystem::Remove(const fs::path& path)
{
    Begin(FileOperation::Remove, path);
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, "remove", path);
}

bool FileSystem::TryRemove(const fs::path& path)
{
    try {
        Remove(path);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool FileSystem::IsToFail(FileOperation operation, const fs::path& path) const
{
    const std::scoped_lock lock(_faultMutex);
    // The mutex is held while the rule runs, so a rule must not itself start an operation that
    // asks the rule, or it would lock the same mutex twice.
    return _faultRule && _faultRule(operation, path);
}

void FileSystem::Begin(FileOperation operation, const fs::path& path) const
{
    if (IsToFail(operation, path))
        throw FileError("access", path, std::make_error_code(std::errc::io_error));
}

void FileSystem::SyncFolderOf(const fs::path& path)
{
    // A bare name such as `a.txt` has an empty parent, so the path is made absolute first.
    const fs::path folder = fs::absolute(path).parent_path();
    Begin(FileOperation::Sync, folder);
    FileDescriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

bool IsPlainFileName(std::string_view name)
{
    constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    // The test for a leading dot also shuts out `.` and `..`, while `a..b` passes.
    return !name.empty() && name.size() <= MaxFileNameLength && name.front() != '.' &&
           name.find_first_not_of(Allowed) == std::string_view::npos;
}

} // namespace engine
