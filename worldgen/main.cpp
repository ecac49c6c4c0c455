#include "model/world/world_files.h"
#include "worldgen/island.h"

#include <filesystem>
#include <fstream>
#include <sstream>

// Writes the shipped world from the art that describes it:
//
//     build/release/world_generator content
//
// reads content/worldgen/art.json and rewrites the world files in content/config/world/ and the brushes beside them.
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

void Generate(const Path& content)
{
    const Path art = content / "worldgen" / "art.json";
    game::GeneratedWorld generated = game::GenerateIsland(game::ReadArtCatalogue(ReadFile(art), art.string()));
    game::CleanUpForFullSave(generated.world);

    const Path folder = content / "config" / "world";
    using enum game::WorldFile;
    for (const game::WorldFile file : {Path, Sounds, Lights, LockZones, Tiles, SortObjects, Prefabs, KeyObjects,
                                       DisappearanceObjectModels, BuilderZoneModels})
        WriteFile(folder / game::FileNameOf(file), game::WorldFileText(generated.world, file));
    WriteFile(content / "config" / "brushes.json", game::BrushesFileText(generated.brushes));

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
