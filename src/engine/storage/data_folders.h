#pragma once

#include "engine/base/ambient.h"
#include "engine/storage/file_descriptor.h"

#include <filesystem>
#include <stdexcept>

namespace engine {

/// Another running copy of the program holds the data folder.
class DataFolderInUse final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folders that the program writes to, held for this process alone for as long as the object lives.
class DataFolders : public Ambient<DataFolders> {
public:
    /// `$XDG_DATA_HOME/brambleford`, by default below `~/.local/share`.
    static std::filesystem::path DefaultRoot();

    /// Creates the folders and locks them. Throws DataFolderInUse, or FileError when they cannot be made.
    explicit DataFolders(const std::filesystem::path& root);

    /// The parent of the persistent data folder: the saves, the outbox and the soft updates lie here.
    const std::filesystem::path& Root() const { return _root; }
    const std::filesystem::path& PersistentData() const { return _persistentData; }

private:
    std::filesystem::path _root;
    std::filesystem::path _persistentData;
    FileDescriptor _lock;
};

} // namespace engine
