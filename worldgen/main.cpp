#include "engine/json/fields.h"
#include "model/world/world_files.h"
#include "worldgen/island.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

// Writes the shipped world from the art that describes it:
//
//     build/release/world_generator content
//
// reads content/worldgen/art.json and the sizes of the pictures under content/art/, and rewrites the world files in
// content/config/world/ and the brushes beside them.
namespace {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const Path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
    if (!std::filesystem::exists(file))
        throw std::runtime_error("cannot write " + file.string());
}

/// The end of the bracketed value that starts at `open`.
std::size_t EndOfValue(const std::string& text, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        depth += text[i] == '[' ? 1 : text[i] == ']' ? -1 : 0;
        if (depth == 0)
            return i + 1;
    }
    throw std::runtime_error("a bracket of the world's template is never closed");
}

/// Replaces the value of a key of the world scene's template, which is written by hand around it.
void ReplaceValue(std::string& text, std::string_view key, const std::string& value)
{
    const std::string opening = fmt::format("\"{}\": [", key);
    const std::size_t start = text.find(opening);
    if (start == std::string::npos)
        throw std::runtime_error(fmt::format("the world's template has no \"{}\"", key));
    const std::size_t open = start + opening.size() - 1;
    text.replace(open, EndOfValue(text, open) - open, value);
}

/// The scene's brushes, one a line, and its camera on the main building.
std::string WithBrushesAndLanding(std::string scene, const game::GeneratedWorld& generated,
                                  const game::GlobalEffectConfig& dayNight)
{
    const engine::WriteOptions options{.omitDefaults = true, .onlyZeroDefaults = true};
    std::string brushes = "[";
    for (const game::WorldEditorBrushConfig& brush : generated.brushes)
        brushes += fmt::format("{}\n            {}", brushes.size() > 1 ? "," : "", engine::WriteJson(brush, options));
    ReplaceValue(scene, "brushes", brushes + "\n        ]");
    const game::Vec2 landing = generated.landing.position;
    ReplaceValue(scene, "defaultCameraPosition", fmt::format("[{}, {}, 0]", landing.x, landing.y));
    const auto lines = [&](const auto& list) {
        std::string text = "[";
        for (const auto& item : list)
            text += fmt::format("{}\n                {}", text.size() > 1 ? "," : "", engine::WriteJson(item, options));
        return text + "\n            ]";
    };
    ReplaceValue(scene, "DayTimeConditions", lines(dayNight.DayTimeConditions));
    ReplaceValue(scene, "DayTimeMaskConditions", lines(dayNight.DayTimeMaskConditions));
    return scene;
}

/// The width by height of every picture under `folder`, by its name, from the size its SVG gives itself.
std::map<std::string, float, std::less<>> PictureAreas(const Path& folder)
{
    static const std::regex Size(R"re(<svg[^>]*?\swidth="([0-9.]+)"[^>]*?\sheight="([0-9.]+)")re");
    std::map<std::string, float, std::less<>> areas;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg")
            continue;
        std::smatch size;
        const std::string text = ReadFile(entry.path());
        if (std::regex_search(text, size, Size))
            areas[entry.path().stem().string()] = std::stof(size[1]) * std::stof(size[2]);
    }
    return areas;
}

void Generate(const Path& content)
{
    const Path art = content / "worldgen" / "art.json";
    game::ArtCatalogue catalogue = game::ReadArtCatalogue(ReadFile(art), art.string());
    catalogue.pictureAreas = PictureAreas(content / "art");
    game::GeneratedWorld generated = game::GenerateIsland(catalogue);
    game::CleanUpForFullSave(generated.world);

    const Path folder = content / "config" / "world";
    for (int file = 0; file <= int(game::WorldFile::BuilderZoneModels); ++file)
        WriteFile(folder / game::FileNameOf(game::WorldFile(file)),
                  game::WorldFileText(generated.world, game::WorldFile(file)));
    const Path scene = content / "templates" / "core" / "World.json";
    WriteFile(scene, WithBrushesAndLanding(ReadFile(scene), generated, game::DayNightOf(catalogue)));

    const game::Landing& landing = generated.landing;
    fmt::print("{} tiles, {} buildings; a new player lands on {} at ({}, {})\n", generated.world.Tiles.size(),
               generated.world.KeyObjects.size(), landing.keyObjectId, landing.position.x, landing.position.y);
}

} // namespace

int main(int count, char** arguments)
{
    try {
        Generate(count > 1 ? arguments[1] : "content");
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
