#pragma once

#include "model/world/world_model.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace editor {

class EditorModel;

/// The world folder of the checkout, which the editor opens when no other is named.
std::filesystem::path ShippedWorldFolder();

/// Why a world folder cannot be opened, in the words shown to the designer.
class WorldFolderError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A file that does not parse: only where, so that the designer finds it.
class WorldFileError : public WorldFolderError {
public:
    WorldFileError(std::string file, int line, int column);

    const std::string file;
    const int line;
    const int column;
};

/// One editor per world folder: held while the editor runs, let go of when it ends, also by a crash or a restart.
class WorldFolderLock {
public:
    /// Throws `WorldFolderError` when another editor holds the folder.
    explicit WorldFolderLock(const std::filesystem::path& folder);
    ~WorldFolderLock();
    WorldFolderLock(const WorldFolderLock&) = delete;
    WorldFolderLock& operator=(const WorldFolderLock&) = delete;

    static constexpr const char* FileName = ".worldeditor.lock";

private:
    int _descriptor = -1;
};

/// Reads every file of the world folder into `document`: the world files, the animation presets beside them and the
/// scenarios in the folder's parent. A folder that lacks a file the game reads is refused; a file that does not parse
/// throws `WorldFileError`, and the document is then of no use. Answers the keys that were passed over.
std::vector<std::string> OpenWorldFolder(const std::filesystem::path& folder, EditorModel& document);

/// Reads builder zones' files into `document`, for looking at them or editing one: the world's list of builder zones,
/// its animation presets and scenarios as `OpenWorldFolder` reads them, and of each zone named, one after another, the
/// files of its folder that exist, appended to the lists. A zone whose id cannot name a folder is read from nowhere,
/// with one log line; a file that does not parse throws `WorldFileError`.
void OpenZoneFolders(const std::filesystem::path& folder, const std::vector<std::string>& zones, EditorModel& document);

/// The files of one zone's folder as they are, into `zone`'s lists: none where the folder or a file is missing, or
/// where a link stands in the place of either.
void ReadZoneFiles(const std::filesystem::path& zoneFolder, game::WorldModel& zone);

/// Calls `each` with every list that a zone's files (`SaveController::ZoneFiles`) hold, that of `into` and that of
/// `from`.
template <class Each>
void ForEachZoneList(game::WorldModel& into, const game::WorldModel& from, Each each)
{
    each(into.Lights, from.Lights);
    each(into.Tiles, from.Tiles);
    each(into.SortObjects, from.SortObjects);
    each(into.Prefabs, from.Prefabs);
    each(into.KeyObjects, from.KeyObjects);
    each(into.DisappearanceObjectModels, from.DisappearanceObjectModels);
}

/// A line for each id that a list of the world uses more than once, naming the file, the id and the places:
/// "light.json: Light_7 is used 2 times, at [3], [9]".
std::vector<std::string> RepeatedIds(const game::WorldModel& world);

} // namespace editor
