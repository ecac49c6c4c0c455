/*
 * Turns the lists of a WorldModel into JSON text and back, one list for each world file. A table
 * indexed by WorldFile ties a file name to its JSON key and to the functions that write and clear
 * the list, so that reading and writing reach the same list through one entry. Writing puts the
 * object around the list by hand; reading clears the list and lets the field table of WorldModel
 * find it by its key. CleanUpForFullSave changes the world and writes nothing, so it has to run
 * before the texts are made.
 */
#include "model/world/world_files.h"

#include "engine/json/fields.h"
#include "model/world/animation_preset_model.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <unordered_map>

namespace game {
namespace {

// A default is left out only where it is zero. ZScale of a sort object starts at 1, so both 1 and
// 0 are written for it: were a 0 left out, reading would give back 1.
constexpr engine::WriteOptions FileOptions{
    .indented = true, .omitDefaults = true, .onlyZeroDefaults = true, .pointInFloats = true};

template <auto List>
void WriteList(engine::JsonWriter& out, const WorldModel& world)
{
    out.Write(world.*List);
}

// For LockZones, which is optional, the empty braces make the list absent, not present and empty.
template <auto List>
void ClearList(WorldModel& world)
{
    world.*List = {};
}

// One row of the table. `file` has no ".json", which FileNameOf adds. `member` has to equal the
// key that WorldModel::Describe gives the list, or the written file could not be read back.
struct FileKind {
    const char* file;
    const char* member;
    void (*write)(engine::JsonWriter&, const WorldModel&);
    void (*clear)(WorldModel&);
};

// The list is a template argument, so the row can hold plain function pointers and the table can
// be built at compile time.
template <auto List>
constexpr FileKind Kind(const char* file, const char* member)
{
    return {file, member, WriteList<List>, ClearList<List>};
}

/// In the order of `WorldFile`.
constexpr FileKind Files[] = {
    Kind<&WorldModel::Path>("path", "Path"),
    Kind<&WorldModel::Sounds>("sound", "Sounds"),
    Kind<&WorldModel::Lights>("light", "Lights"),
    Kind<&WorldModel::LockZones>("lockZones", "LockZones"),
    Kind<&WorldModel::Tiles>("tiles", "Tiles"),
    Kind<&WorldModel::SortObjects>("sortObjects", "SortObjects"),
    Kind<&WorldModel::Prefabs>("prefabs", "Prefabs"),
    Kind<&WorldModel::KeyObjects>("keyObjects", "KeyObjects"),
    Kind<&WorldModel::DisappearanceObjectModels>("roofs", "DisappearanceObjectModels"),
    Kind<&WorldModel::BuilderZoneModels>("builderZone", "BuilderZoneModels"),
};
// Compares the counts alone. The enum value is the index into the table, so the order of the rows
// has to be kept by hand.
static_assert(std::size(Files) == AllWorldFiles.size());

/// The file's one member wraps the value without a line break: `{ "Tiles" :[` ... `]}`.
std::string Wrapped(std::string_view member, std::string value)
{
    return fmt::format("{{ \"{}\" :{}}}", member, value);
}

/// The file of the animation presets, as read.
struct PresetFile {
    static void Describe(Fields<PresetFile>& fields) { fields.Add("AnimationPresetModel", &PresetFile::presets); }

    AnimationPresetModel presets;
};

/// Two indexes of the grid are the same when they are this close.
constexpr float SameIndex = 0.00001f;

// Compares by distance and not with ==, so that indexes that differ by a rounding error still
// meet.
bool IsAt(const TileModel& tile, Vec2 index)
{
    return glm::distance(tile.IndexSource, index) < SameIndex;
}

/// The first ground tile at the index, or the end.
Elements<TileModel>::iterator FindGround(Elements<TileModel>& tiles, Vec2 index)
{
    return std::ranges::find_if(tiles, [&](const auto& tile) { return IsAt(*tile, index); });
}

/// Calls `visit` on every tile that a stage of a key object lays, looks with no tile list passed over.
template <class Visit>
void ForEachStageTile(const WorldModel& world, bool onlyTileKeyObjects, Visit visit)
{
    for (const auto& keyObject : world.KeyObjects) {
        if (onlyTileKeyObjects && keyObject->KeyObjectType != KeyObjectType::Tile)
            continue;
        for (const auto& upgrade : keyObject->KeyObjectUpgradeModels)
            for (const auto& visual : upgrade->UpgradeVisualModels)
                if (visual->UpgradeTileModels)
                    for (const auto& tile : *visual->UpgradeTileModels)
                        visit(*tile);
    }
}

/// Of every group of lights with one id, the last one stays.
void RemoveRepeatedLights(Elements<LightModel>& lights)
{
    std::unordered_map<std::string, int> left;
    for (const auto& light : lights)
        ++left[light->ID];
    // The map is captured by reference, so that copies of the predicate made inside the algorithm
    // share the counts.
    std::erase_if(lights, [&](const auto& light) { return left[light->ID]-- > 1; });
}

} // namespace

std::string FileNameOf(WorldFile file)
{
    return std::string(Files[std::size_t(file)].file) + ".json";
}

// The match is exact: case counts, ".json" is required, and a name with a folder before it finds
// nothing.
std::optional<WorldFile> WorldFileNamed(std::string_view fileName)
{
    for (const WorldFile file : AllWorldFiles)
        if (FileNameOf(file) == fileName)
            return file;
    return std::nullopt;
}

std::string WorldFileText(const WorldModel& world, WorldFile file)
{
    const FileKind& kind = Files[std::size_t(file)];
    engine::JsonWriter out(FileOptions);
    kind.write(out, world);
    return Wrapped(kind.member, out.TakeText());
}

std::string AnimationPresetFileText(const AnimationPresetModel& presets)
{
    return Wrapped("AnimationPresetModel", engine::WriteJson(presets, FileOptions));
}

// The name is checked before anything is cleared, so an unknown file leaves the world as it was. A
// failure in PopulateJson comes later, when the old list is already gone.
std::vector<std::string> ReadWorldFile(WorldModel& world, const engine::Json& document, std::string_view fileName,
                                       bool strict)
{
    const auto file = WorldFileNamed(fileName);
    if (!file)
        throw std::invalid_argument(fmt::format("{} is not a file of the world", fileName));
    Files[std::size_t(*file)].clear(world);
    std::vector<std::string> unknownKeys;
    engine::PopulateJson(world, document, {.file = fileName, .strict = strict, .unknownKeys = &unknownKeys});
    for (const std::string& key : unknownKeys)
        Log::Error("{}", key);
    return unknownKeys;
}

// The text is parsed before the other overload runs, so text that is not JSON throws while the
// list is still whole.
std::vector<std::string> ReadWorldFile(WorldModel& world, std::string_view text, std::string_view fileName)
{
    return ReadWorldFile(world, engine::Json::Parse(text, fileName), fileName);
}

void ReadAnimationPresetFile(AnimationPresetModel& presets, std::string_view text, std::string_view fileName)
{
    // Reads into a local and moves it out at the end, so a failed reading leaves `presets`
    // untouched.
    PresetFile file;
    engine::PopulateJson(file, engine::Json::Parse(text, fileName), {.file = fileName, .strict = true});
    presets = std::move(file.presets);
}

// A stage tile finds its ground by IndexSource, not by Position. With ground at index (3, 4) and
// position (10, 20), a stage tile at (3, 4) moves to (10, 20) and the ground tile is erased. A
// stage tile with no ground left at its index keeps its own position.
void CleanUpForFullSave(WorldModel& world)
{
    // Every stage's tile takes over the ground tile under it, so that the tile is drawn once, where the ground was.
    ForEachStageTile(world, false, [&](TileModel& tile) {
        if (const auto ground = FindGround(world.Tiles, tile.IndexSource); ground != world.Tiles.end()) {
            // The position has to be copied first, as erasing invalidates the iterator.
            tile.Position = (*ground)->Position;
            world.Tiles.erase(ground);
        }
    });

    RemoveRepeatedLights(world.Lights);
    // The first pass takes one ground tile for each stage tile. Where the ground list held two at
    // one index, this pass removes the second, but only under key objects of the Tile type.
    ForEachStageTile(world, true, [&](const TileModel& tile) {
        if (const auto ground = FindGround(world.Tiles, tile.IndexSource); ground != world.Tiles.end())
            world.Tiles.erase(ground);
    });
}

template <class Element>
std::shared_ptr<Element> DeepCopy(const std::shared_ptr<Element>& element)
{
    // The writer leaves out only what reading gives back, so a copy through it is whole.
    return engine::ReadJson<std::shared_ptr<Element>>(engine::WriteJson(element, FileOptions), "copy");
}

// The header only declares the template, so an element type has to be listed here before other
// sources can copy it; otherwise they compile but do not link.
template std::shared_ptr<KeyObjectModel> DeepCopy(const std::shared_ptr<KeyObjectModel>&);
template std::shared_ptr<KeyObjectUpgradeModel> DeepCopy(const std::shared_ptr<KeyObjectUpgradeModel>&);
template std::shared_ptr<UpgradeVisualModel> DeepCopy(const std::shared_ptr<UpgradeVisualModel>&);
template std::shared_ptr<UpgradeComponentModel> DeepCopy(const std::shared_ptr<UpgradeComponentModel>&);
template std::shared_ptr<SortObjectModel> DeepCopy(const std::shared_ptr<SortObjectModel>&);
template std::shared_ptr<PrefabObjectModel> DeepCopy(const std::shared_ptr<PrefabObjectModel>&);
template std::shared_ptr<LightModel> DeepCopy(const std::shared_ptr<LightModel>&);
template std::shared_ptr<DisappearanceObjectModel> DeepCopy(const std::shared_ptr<DisappearanceObjectModel>&);
template std::shared_ptr<SoundModel> DeepCopy(const std::shared_ptr<SoundModel>&);
template std::shared_ptr<TileModel> DeepCopy(const std::shared_ptr<TileModel>&);
template std::shared_ptr<LockZoneModel> DeepCopy(const std::shared_ptr<LockZoneModel>&);
template std::shared_ptr<PathModel> DeepCopy(const std::shared_ptr<PathModel>&);

} // namespace game
