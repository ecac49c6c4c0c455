#pragma once

#include "model/world/world_files.h"

#include <array>
#include <bitset>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace game {
struct BuilderZoneModel;
struct WorldModel;
} // namespace game

namespace editor {

class EditorData;
class EditorModel;
class ZoneFolders;

/// The parts of the document that are saved apart: each of the world's lists has its file, the scenarios theirs one
/// folder up. `All` is the full save; `World` and `Personages` have no writer.
enum class SaveType {
    All,
    Tiles,
    Sort,
    Sounds,
    Lights,
    Path,
    KeyObjects,
    Disappearance,
    LockZones,
    World,
    Prefabs,
    Scenarios,
    BuildersZone,
    Personages,
};

/// How a save touches the disk: a test makes one fail at the Nth step.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    /// Writes the whole text, flushed, in place of what the file held. Throws on failure.
    virtual void Write(const std::filesystem::path& file, std::string_view text) = 0;
    /// Renames over the target. Throws on failure.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& file) noexcept = 0;
    virtual void CreateFolder(const std::filesystem::path& folder) = 0;

    /// The disk itself.
    static SaveFiles& Disk();
};

/// Writes the document back into the world folder. Each file goes to a temporary sibling and is renamed over the old
/// one, so that a file is old or new and never half written; a save of several files renames nothing until all are
/// written, so that a failure while writing leaves every file as it was. What failed is said in the status line, with
/// the file and why, and the save answers false; "World Saved" is said only when it answers true.
class SaveController final {
public:
    /// How long of editing passes between two automatic saves.
    static constexpr std::chrono::seconds AutoSaveInterval{5 * 60};

    /// `worldFolder` holds the world files; the scenarios and the animation presets lie in its parent.
    SaveController(std::filesystem::path worldFolder, EditorData& data, EditorModel& model,
                   SaveFiles& files = SaveFiles::Disk());

    /// The full save: every world file, the document first cleaned as a full save cleans it.
    bool Save();
    /// One part of the document. `All` is the full save; `World` and `Personages` are refused.
    bool Save(SaveType type);
    /// Several parts as one save, in this order: all are written before any is renamed into place.
    bool Save(std::span<const SaveType> types);
    /// The animation presets, into the default file for an empty path.
    bool SaveAnimationsPreset(const std::string& savePath = "");

    /// The files of a builder zone, which it keeps in its own folder.
    static constexpr std::array ZoneFiles{game::WorldFile::Lights,      game::WorldFile::Tiles,
                                          game::WorldFile::SortObjects, game::WorldFile::Prefabs,
                                          game::WorldFile::KeyObjects,  game::WorldFile::DisappearanceObjectModels};
    /// Cuts a builder zone out of the world: writes the zone's own files from `zoneDocument`, into the zone's folder,
    /// and the world's six files without the objects of `zoneDocument`, all of them before any is renamed into place,
    /// the zone's first. Only then do those objects leave the open document. Answers why not, and says it in the status
    /// line; the document open must be the whole world.
    std::optional<std::string> SaveBuildersZone(const game::WorldModel& zoneDocument,
                                                const game::BuilderZoneModel& zone, const ZoneFolders& folders);

    /// What the open document is, which says where its saves go: the whole world into the world folder; one builder
    /// zone's files into that zone's folder, its six files alone; every zone's files together, which are for looking
    /// and are not saved.
    enum class Opened { World, Zone, AllZones };
    Opened OpenedDocument() const { return _opened; }
    /// The zone whose files are open, when one is.
    const std::string& OpenedZone() const { return _openedZone; }
    void SetOpened(Opened opened, std::string zone = {});

    /// Notes that a part of the document changed: what edits it calls this, so that leaving can ask about them.
    void Edited(SaveType type);
    /// Whether some part changed since it was last saved.
    bool HasUnsavedEdits() const { return _unsaved.any(); }
    bool HasUnsavedEdits(SaveType type) const { return _unsaved.test(std::size_t(type)); }

    /// Automatic saves into a new "auto_save_..." folder, off by default; the designer's own saves still write the
    /// world's files.
    bool IsAutomatic() const { return _automatic; }
    void SetAutomatic(bool automatic);
    /// Counts the time spent editing, that is while there are edits that no automatic save holds; the editor calls it
    /// each frame. Returns the folder of an automatic save that it made.
    std::optional<std::filesystem::path> Tick(double seconds);
    /// Writes every world file into a new automatic save folder, and answers it; none on failure.
    std::optional<std::filesystem::path> AutoSave();

    const std::filesystem::path& WorldFolder() const { return _path; }
    /// The file that the last save wrote.
    const std::filesystem::path& SavePath() const { return _savePath; }
    /// Of the lights that shared an id, how many the last full save dropped.
    int DroppedLights() const { return _droppedLights; }

    /// The folder name of an automatic save made at this local time: "auto_save_5.3.2021_9.7.2".
    static std::string AutoSaveFolderName(const std::tm& local);

private:
    struct Pending {
        std::filesystem::path target;
        std::string text;
    };

    /// The world file's text, or the scenarios', for one part.
    std::optional<Pending> Prepare(SaveType type, const std::filesystem::path& folder) const;
    bool WriteAll(std::vector<Pending> files);
    /// The folder that the open document is saved into, or none when it is not saved: why is then in the status line.
    std::optional<std::filesystem::path> FolderOfWorldFiles();
    /// The world files that the open document is saved in.
    std::vector<game::WorldFile> FilesOfDocument() const;
    void Fail(std::string text);

    std::filesystem::path _path;
    EditorData& _editorData;
    EditorModel& _editorModel;
    SaveFiles& _files;
    std::filesystem::path _savePath;
    std::bitset<std::size_t(SaveType::Personages) + 1> _unsaved;
    bool _editedSinceAutoSave = false;
    bool _automatic = false;
    double _editingSeconds = 0;
    int _droppedLights = 0;
    Opened _opened = Opened::World;
    std::string _openedZone;
};

} // namespace editor
