#pragma once

#include "engine/json/json.h"
#include "model/world/world_model.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The world description as files: one JSON object a file, whose one member is a list of the world model. The editor
// saves them and the game reads them; the shipped world is generated through the same writer, so that a save changes
// nothing that nobody edited.
namespace game {

struct AnimationPresetModel;

/// The files of the world, in the order in which a full save writes them.
enum class WorldFile {
    Path,
    Sounds,
    Lights,
    LockZones,
    Tiles,
    SortObjects,
    Prefabs,
    KeyObjects,
    DisappearanceObjectModels,
    BuilderZoneModels,
};

/// Every world file, in the order of `WorldFile`.
inline constexpr std::array AllWorldFiles{
    WorldFile::Path,
    WorldFile::Sounds,
    WorldFile::Lights,
    WorldFile::LockZones,
    WorldFile::Tiles,
    WorldFile::SortObjects,
    WorldFile::Prefabs,
    WorldFile::KeyObjects,
    WorldFile::DisappearanceObjectModels,
    WorldFile::BuilderZoneModels,
};

/// Whether the game reads the file: the builder zones are the editor's alone.
constexpr bool GameReads(WorldFile file)
{
    return file != WorldFile::BuilderZoneModels;
}

/// "tiles.json" for `Tiles`.
std::string FileNameOf(WorldFile file);
/// The world file of that name, such as "tiles.json"; none for another file.
std::optional<WorldFile> WorldFileNamed(std::string_view fileName);

/// The whole text of a file, `{ "Tiles" :[` to `]}`: two blanks a level, "\n" line ends, floats with a point, and
/// without the members that are zero, false, empty or absent where a new element has them so too.
std::string WorldFileText(const WorldModel& world, WorldFile file);

/// The text of "animationsPreset.json", written the same way.
std::string AnimationPresetFileText(const AnimationPresetModel& presets);

/// Fills the list of `world` that the world file `fileName` holds, in place of what the list held, so that a document
/// read again is the same document. A key that names no field is logged with the file and the place, and passed over;
/// the keys passed over are returned, so that an editor can refuse to save over a file it could not read whole. A
/// strict reading refuses them instead. Throws `engine::JsonError` naming `fileName` for what cannot be read, and
/// `std::invalid_argument` for a file that is not a world file.
std::vector<std::string> ReadWorldFile(WorldModel& world, const engine::Json& document, std::string_view fileName,
                                       bool strict = false);
std::vector<std::string> ReadWorldFile(WorldModel& world, std::string_view text, std::string_view fileName);
void ReadAnimationPresetFile(AnimationPresetModel& presets, std::string_view text, std::string_view fileName);

/// What a full save does before it writes: a tile that a key object's stage lays takes the place, and the position,
/// of the ground tile under it; and of the lights that share an id, only the last stays.
void CleanUpForFullSave(WorldModel& world);

/// A copy that shares nothing with the original, as the editor makes one of a building or a zone.
template <class Element>
std::shared_ptr<Element> DeepCopy(const std::shared_ptr<Element>& element);

} // namespace game
