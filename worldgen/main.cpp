#include "engine/json/fields.h"
#include "model/world/world_files.h"
#include "worldgen/island.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <utility>

// Lays out an island from the art that describes it:
//
//     build/release/world_generator content OUTPUT
//
// reads content/worldgen/art.json and the sizes of the pictures under content/art/, and writes the world files and,
// for the world scene's template, WorldGenerated.json into OUTPUT alone: the shipped world's files are the designers'.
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

/// The part of the world scene's template that the generator writes, in a template of its own that `World` includes:
/// the ground's brushes, the first camera place on the main building, and the day and night of the art.
struct GeneratedScene {
    struct Landing {
        static void Describe(engine::Fields<Landing>& fields)
        {
            fields.Add("defaultCameraPosition", &Landing::defaultCameraPosition);
        }
        game::Vec3 defaultCameraPosition{0};
    };
    struct Controller {
        static void Describe(engine::Fields<Controller>& fields)
        {
            fields.Add("config", &Controller::config);
            fields.Add("brushes", &Controller::brushes);
            fields.Add("globalEffectConfig", &Controller::globalEffectConfig);
        }
        Landing config;
        std::vector<game::WorldEditorBrushConfig> brushes;
        game::GlobalEffectConfig globalEffectConfig;
    };
    static void Describe(engine::Fields<GeneratedScene>& fields)
    {
        fields.Add("WorldController", &GeneratedScene::WorldController);
    }
    Controller WorldController;
};

std::string GeneratedSceneText(const game::GeneratedWorld& generated, game::GlobalEffectConfig dayNight)
{
    const game::Vec2 landing = generated.landing.position;
    const GeneratedScene scene{.WorldController = {.config = {.defaultCameraPosition = {landing.x, landing.y, 0}},
                                                   .brushes = generated.brushes,
                                                   .globalEffectConfig = std::move(dayNight)}};
    const engine::WriteOptions options{.indented = true, .omitDefaults = true, .onlyZeroDefaults = true};
    return fmt::format("// Written by the world generator from worldgen/art.json, and included by World.json.\n{}\n",
                       engine::WriteJson(scene, options));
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

/// Lays the island out from the art of `content`, into `output` alone: the world files there belong to the designers,
/// who take from a generated island what they want.
void Generate(const Path& content, const Path& output)
{
    const Path art = content / "worldgen" / "art.json";
    game::ArtCatalogue catalogue = game::ReadArtCatalogue(ReadFile(art), art.string());
    catalogue.pictureAreas = PictureAreas(content / "art");
    game::GeneratedWorld generated = game::GenerateIsland(catalogue);
    game::CleanUpForFullSave(generated.world);

    std::filesystem::create_directories(output);
    for (const game::WorldFile file : game::AllWorldFiles)
        WriteFile(output / game::FileNameOf(file), game::WorldFileText(generated.world, file));
    WriteFile(output / "WorldGenerated.json", GeneratedSceneText(generated, game::DayNightOf(catalogue)));

    const game::Landing& landing = generated.landing;
    fmt::print("{} tiles, {} buildings; a new player lands on {} at ({}, {})\n", generated.world.Tiles.size(),
               generated.world.KeyObjects.size(), landing.keyObjectId, landing.position.x, landing.position.y);
}

} // namespace

int main(int count, char** arguments)
{
    if (count != 3) {
        fmt::print(stderr, "Usage: world_generator CONTENT_FOLDER OUTPUT_FOLDER\n"
                           "Lays out an island from the art of CONTENT_FOLDER, and writes its world files and its\n"
                           "WorldGenerated.json into OUTPUT_FOLDER, and nowhere else.\n");
        return 2;
    }
    try {
        Generate(arguments[1], arguments[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
