#pragma once

#include "model/world/world_model.h"

#include <string_view>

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

/// "tiles.json" for `Tiles`.
std::string FileNameOf(WorldFile file);

/// The whole text of a file, `{ "Tiles" :[` to `]}`: two blanks a level, "\n" line ends, floats with a point, and
/// without the members that are zero, false, empty or absent where a new element has them so too.
std::string WorldFileText(const WorldModel& world, WorldFile file);

/// The text of "animationsPreset.json", written the same way.
std::string AnimationPresetFileText(const AnimationPresetModel& presets);

/// Fills the list of `world` that a world file holds. Throws `engine::JsonError` naming `fileName`.
void ReadWorldFile(WorldModel& world, std::string_view text, std::string_view fileName);
void ReadAnimationPresetFile(AnimationPresetModel& presets, std::string_view text, std::string_view fileName);

/// What a full save does before it writes: a tile that a key object's stage lays takes the place, and the position,
/// of the ground tile under it; and of the lights that share an id, only the last stays.
void CleanUpForFullSave(WorldModel& world);

/// A copy that shares nothing with the original, as the editor makes one of a building or a zone.
template <class Element>
std::shared_ptr<Element> DeepCopy(const std::shared_ptr<Element>& element);

} // namespace game
