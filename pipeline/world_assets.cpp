/*
 * Builds the configuration files that describe the world's sprites to the game and its editor, and
 * checks that the world files name only sprites found in the atlases. The sprites come from the
 * pages already placed in the build, gathered into one map per atlas by name. From these maps and
 * the clip files it adds three generated files, then runs each world file through the check for
 * its lists. The work goes through build.problems.Attempt, each piece under the path it concerns,
 * and a source without a state file skips all of it.
 */
#include "pipeline/steps.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pipeline {
namespace {

/// The group that the game loads by default, and the atlases of the world in it.
constexpr const char* WorldGroup = "default_keyObjects";
constexpr const char* SortedAtlas = "world_sorted";
constexpr const char* TilesAtlas = "TilesAtlas";
constexpr const char* CloudsAtlas = "CloudsAtlas";

const Path WorldFolder = Path("config") / "world";
const Path StateFile = Path("config") / "state.json";

using Sprites = std::map<std::string, const Picture*>;

// Gathers the sprites over all pages of the atlas, or none if the build lacks the group. The
// pointers lead into build.groups, so the maps hold only while its pages stay as they are. Of two
// pictures with one name, the first is kept.
Sprites SpritesOf(const Build& build, std::string_view atlas)
{
    Sprites sprites;
    if (const auto group = build.groups.find(WorldGroup); group != build.groups.end())
        for (const Page& page : group->second.pages)
            if (page.atlas == atlas)
                for (const PlacedPicture& placed : page.pictures)
                    sprites.emplace(placed.picture.name, &placed.picture);
    return sprites;
}

// The last two flags let a malformed file throw and allow comments in the JSON.
nlohmann::json Parse(const Path& file)
{
    return nlohmann::json::parse(ReadFile(file), nullptr, true, true);
}

/// A sprite's measures, in world units at scale 1, the pivot and the middle from its lower left corner.
nlohmann::json RecordOf(const Picture& picture)
{
    // A picture of 200 by 100 pixels at 100 pixels a unit is 2 by 1 units; a pivot of (0.5, 0.25)
    // then becomes (1, 0.25), and the centre is (1, 0.5).
    const double width = picture.width / picture.pixelsPerUnit;
    const double height = picture.height / picture.pixelsPerUnit;
    return {{"Name", picture.name},
            {"Width", width},
            {"Height", height},
            {"Pivot", {{"x", picture.pivot[0] * width}, {"y", picture.pivot[1] * height}}},
            {"Center", {{"x", width / 2}, {"y", height / 2}}}};
}

/// Throws, naming the first sprite that a list of the world file names and the atlas lacks.
class SpriteCheck {
public:
    // Keeps a reference to the map and a view of the name, so both must outlive the check.
    SpriteCheck(const Sprites& sprites, std::string_view atlas) : _sprites(sprites), _atlas(atlas) {}

    // An element without the key passes, since it names no sprite. `where` is the element's path
    // in the file, which the message repeats so that the entry can be found.
    void operator()(const nlohmann::json& element, const char* key, const std::string& where) const
    {
        const auto name = element.find(key);
        if (name == element.end() || _sprites.contains(name->get<std::string>()))
            return;
        throw std::runtime_error(fmt::format("{}: the sprite \"{}\" is not in art/{}/{}/", where,
                                             name->get<std::string>(), WorldGroup, _atlas));
    }

private:
    const Sprites& _sprites;
    std::string_view _atlas;
};

/// The lists that a world file holds, or none when it is absent.
nlohmann::json ListOf(const nlohmann::json& file, const char* member)
{
    // A member that is null counts as empty too, so callers can loop without testing. The list is
    // returned as a copy.
    const auto list = file.find(member);
    return list == file.end() || list->is_null() ? nlohmann::json::array() : *list;
}

// Goes through every stage and every look of each building, not just the first, so a sprite needed
// only after an upgrade is checked as well. The parts and the ground tiles belong to different
// atlases, hence the two checks.
void CheckKeyObjects(const nlohmann::json& file, const SpriteCheck& parts, const SpriteCheck& tiles)
{
    const nlohmann::json keyObjects = ListOf(file, "KeyObjects");
    for (std::size_t k = 0; k < keyObjects.size(); ++k) {
        const nlohmann::json stages = ListOf(keyObjects[k], "KeyObjectUpgradeModels");
        for (std::size_t s = 0; s < stages.size(); ++s) {
            const nlohmann::json looks = ListOf(stages[s], "UpgradeVisualModels");
            for (std::size_t l = 0; l < looks.size(); ++l) {
                // Reads, for example,
                // KeyObjects[2].KeyObjectUpgradeModels[0].UpgradeVisualModels[1], to which the
                // index of the part or tile is added.
                const std::string where =
                    fmt::format("KeyObjects[{}].KeyObjectUpgradeModels[{}].UpgradeVisualModels[{}]", k, s, l);
                const nlohmann::json components = ListOf(looks[l], "UpgradeComponentModels");
                // A part with UseModel set is passed over, whatever its SpriteName; a part without
                // that flag is checked.
                for (std::size_t p = 0; p < components.size(); ++p)
                    if (!components[p].value("UseModel", false))
                        parts(components[p], "SpriteName", fmt::format("{}.UpgradeComponentModels[{}]", where, p));
                const nlohmann::json laid = ListOf(looks[l], "UpgradeTileModels");
                for (std::size_t t = 0; t < laid.size(); ++t)
                    tiles(laid[t], "Name", fmt::format("{}.UpgradeTileModels[{}]", where, t));
            }
        }
    }
}

// Serves the files whose list lies at the top level, with the sprite under "Name" in each element.
void CheckList(const nlohmann::json& file, const char* member, const SpriteCheck& check)
{
    const nlohmann::json list = ListOf(file, member);
    for (std::size_t i = 0; i < list.size(); ++i)
        check(list[i], "Name", fmt::format("{}[{}]", member, i));
}

// The clouds lie one level deeper, in a list of each zone, so the path in a message needs both
// indices.
void CheckClouds(const nlohmann::json& file, const SpriteCheck& check)
{
    const nlohmann::json zones = ListOf(file, "LockZones");
    for (std::size_t z = 0; z < zones.size(); ++z) {
        const nlohmann::json clouds = ListOf(zones[z], "LockZoneDecorModels");
        for (std::size_t c = 0; c < clouds.size(); ++c)
            check(clouds[c], "Name", fmt::format("LockZones[{}].LockZoneDecorModels[{}]", z, c));
    }
}

/// Runs a check of one world file, when the world has that file.
void CheckFile(Build& build, const char* name, const std::function<void(const nlohmann::json&)>& check)
{
    const Path file = build.options.source / WorldFolder / name;
    // Parsing happens inside the attempt, so a file that cannot be read as JSON is reported under
    // its own path, like one that fails the check.
    if (exists(file))
        build.problems.Attempt(file, [&] { check(Parse(file)); });
}

} // namespace

// Expects the atlas pages to be in build.groups already; with none there, the maps are empty and
// any sprite named in a world file fails its check.
void BuildWorldAssets(Build& build)
{
    const Path state = build.options.source / StateFile;
    // Without the state file neither the generated files nor the checks below are run.
    if (!exists(state))
        return;

    // These maps must stay alive to the end of the function, as the checks refer to them.
    const Sprites sorted = SpritesOf(build, SortedAtlas);
    const Sprites tiles = SpritesOf(build, TilesAtlas);
    const Sprites clouds = SpritesOf(build, CloudsAtlas);
    build.problems.Attempt(state, [&] {
        // The pack that every player owns from the start, so that the world can draw its sprites at once.
        const std::string pack = Parse(state).at("expansionsData").at("Expansions").at(0).at("id");
        nlohmann::json assets = nlohmann::json::array();
        // The map is sorted by name, so the records come out in the same order on every build.
        for (const auto& [name, picture] : sorted)
            assets.push_back(RecordOf(*picture));
        // The innermost extra braces make a list of one pack: the library reads braces as an
        // object only if every element is a pair that begins with a string.
        const nlohmann::json file = {
            {"ExpansionsModel", {{"ExpansionAssetsModels", {{{"ExpansionId", pack}, {"Assets", assets}}}}}}};
        build.AddFile("configs", {"Data", "expansionsAssets", "config/expansionsAssets.json"}, file.dump(1) + "\n");
    });

    // The editor's palette offers the sorted sprites by the folders of their art.
    build.problems.Attempt(state, [&] {
        const Path art = build.options.source / "art" / WorldGroup / SortedAtlas;
        // Starts as an object so that it is written as {} and not null when no sprite has a
        // folder.
        nlohmann::json folders = nlohmann::json::object();
        // A sprite is filed under the first of its folders only, and one with no folder between is
        // left out of the palette.
        for (const auto& [name, picture] : sorted)
            if (const std::vector<std::string> between = FoldersBetween(art, picture->source); !between.empty())
                folders[between.front()].push_back(name);
        build.AddFile("editor", {"Data", "spriteFolders", "config/spriteFolders.json"},
                      nlohmann::json{{"SpriteFolders", folders}}.dump(1) + "\n");
    });

    // The editor's animation panels offer the world's clip sets by name, each with its clips in their order.
    const Path clips = build.options.source / "clips" / WorldGroup;
    build.problems.Attempt(clips, [&] {
        // The ordered kind keeps the clips as the file lists them; the plain kind would sort them
        // by name.
        nlohmann::ordered_json skeletons = nlohmann::ordered_json::array();
        for (const Path& file : FindFiles(clips)) {
            if (file.extension() != ".json")
                continue;
            // Starts as an array, so a set without clips is still offered, with an empty list.
            nlohmann::ordered_json names = nlohmann::ordered_json::array();
            const auto set = nlohmann::ordered_json::parse(ReadFile(file), nullptr, true, true);
            if (const auto found = set.find("clips"); found != set.end())
                for (const auto& [name, clip] : found->items())
                    names.push_back(name);
            skeletons.push_back({{"Name", file.stem().string()}, {"AnimationClip", names}});
        }
        build.AddFile("editor", {"Data", "assetConfig", "config/assetConfig.json"},
                      nlohmann::ordered_json{{"_skeletonAssets", skeletons}}.dump(1) + "\n");
    });

    // Shared by two files: the decorations and the parts of buildings both draw from the sorted
    // atlas.
    const SpriteCheck sortedCheck(sorted, SortedAtlas);
    const SpriteCheck tileCheck(tiles, TilesAtlas);
    CheckFile(build, "sortObjects.json", [&](const auto& file) { CheckList(file, "SortObjects", sortedCheck); });
    CheckFile(build, "keyObjects.json", [&](const auto& file) { CheckKeyObjects(file, sortedCheck, tileCheck); });
    CheckFile(build, "tiles.json", [&](const auto& file) { CheckList(file, "Tiles", tileCheck); });
    CheckFile(build, "lockZones.json", [&](const auto& file) { CheckClouds(file, SpriteCheck(clouds, CloudsAtlas)); });
}

} // namespace pipeline
