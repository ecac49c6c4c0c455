#pragma once

#include "engine/base/ambient.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file operation failed. The message names the path and the reason.
class FileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    FileError(std::string_view action, const std::filesystem::path& path, std::error_code reason);
};

enum class FileOperation { Read, Create, Write, Sync, Rename, Remove, CreateFolder, List };

/// The way to the player's files. Every failure is a FileError. `Current` is for the main thread, but a reference may
/// be used on any.
///
/// Each step that touches the disk first asks the fault rule, so that a test can fail the Nth one, for every N.
class FileSystem : public Ambient<FileSystem> {
public:
    /// Answers true to make the operation fail. Calls come from any thread, but one at a time.
    using FaultRule = std::function<bool(FileOperation, const std::filesystem::path&)>;

    void SetFaultRule(FaultRule rule);

    bool Exists(const std::filesystem::path& path) const;
    /// The whole of a regular file, links followed. Anything else, such as a pipe or a device, is refused at once and
    /// never waited for, and so is a file of more than `maxBytes`, before more than that is read.
    std::string Read(const std::filesystem::path& file, std::size_t maxBytes) const;

    /// The files directly in a folder, sorted by name.
    std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder) const;

    /// Writes in place and syncs. A failure may leave part of the file, so this is for files that are still aside.
    void Write(const std::filesystem::path& file, std::string_view bytes);

    /// Whatever fails, and whenever the power goes, the file is afterwards wholly old or wholly new.
    void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

    /// Replaces a file at `to`, if there is one, and syncs the folder.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Puts the folder `from` in the place of `to` in one step, and removes what was there.
    void ReplaceFolder(const std::filesystem::path& from, const std::filesystem::path& to);

    void CreateFolders(const std::filesystem::path& folder);

    /// Removes a file, or a folder with all that is in it. That there is none is no failure.
    void Remove(const std::filesystem::path& path);

    /// Like Remove, for leftovers whose staying does no harm: answers false in place of throwing.
    bool TryRemove(const std::filesystem::path& path);

private:
    bool IsToFail(FileOperation operation, const std::filesystem::path& path) const;
    void Begin(FileOperation operation, const std::filesystem::path& path) const;
    void SyncFolderOf(const std::filesystem::path& path);

    mutable std::mutex _faultMutex;
    FaultRule _faultRule;
};

/// True for a name that can stand unescaped in a path and in a URL: letters, digits, "_", "-" and ".", and no dot
/// first.
bool IsPlainFileName(std::string_view name);

} // namespace engine
