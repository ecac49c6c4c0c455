/*
 * Builds a world from code: rings of ground around a centre, roads and garden stripes across the
 * lawn, and decorations scattered over the grass. UseIsland empties the configured world model,
 * has Fill write tiles and decorations into it, then defines the scene template with the brushes.
 * Fill and BrushesJson both read the Grounds table, which keeps the tile names that are placed in
 * step with those the brushes list.
 */
#include "support/game/world_island.h"

#include "core/hub.h"
#include "engine/base/random.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "model/config/system_model.h"
#include "world/ground/geom_utils.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

namespace support {
namespace {

using game::GeomUtils;
using game::Vec2;

// One kind of ground. `name` goes into the tile and border names, `variants` is how many tile
// names are numbered from 0, and `border` decides whether BrushesJson lists border pieces.
struct Ground {
    const char* name;
    const char* type;
    int variants;
    bool border;
};

constexpr Ground Grounds[] = {
    {"grass", "TILE", 6, true},  {"garden", "TILE", 4, true}, {"shallows", "TILE", 4, true}, {"reef", "TILE", 4, true},
    {"beach", "ROAD", 6, false}, {"sand", "ROAD", 4, false},  {"paving", "ROAD", 4, false},  {"sea", "ROAD", 5, false},
};

// Throws for a name outside the table, so a misspelt ground in Fill fails at once.
const Ground& Named(std::string_view name)
{
    for (const Ground& ground : Grounds)
        if (name == ground.name)
            return ground;
    throw std::invalid_argument(std::string(name));
}

constexpr const char* LandDecorations[] = {
    "deco_palm_0", "deco_palm_1", "deco_tree_0",  "deco_tree_1", "deco_bush_0",  "deco_bush_1",   "deco_flowerbush_0",
    "deco_rock_0", "deco_lamp_0", "deco_bench_0", "deco_fern_0", "deco_hedge_0", "deco_flowers_0"};

} // namespace

// Doubled braces in the formats become single ones in the JSON. Grass gives tile_grass_0 to
// tile_grass_5 and border_grass_00 to border_grass_16, while beach has null for its border.
std::string WorldIsland::BrushesJson()
{
    std::vector<std::string> brushes;
    for (const Ground& ground : Grounds) {
        std::vector<std::string> variants;
        for (int i = 0; i < ground.variants; ++i)
            variants.push_back(fmt::format("\"tile_{}_{}\"", ground.name, i));
        std::string border = "null";
        if (ground.border) {
            std::vector<std::string> borders;
            for (int i = 0; i < 17; ++i)
                borders.push_back(fmt::format("\"border_{}_{:02}\"", ground.name, i));
            border = fmt::format("{{\"variants\": [{}]}}", fmt::join(borders, ", "));
        }
        brushes.push_back(fmt::format(R"({{"WorldEditorBrush": {{"variants": [{}], "type": "{}", "border": {}}}}})",
                                      fmt::join(variants, ", "), ground.type, border));
    }
    return fmt::format("[{}]", fmt::join(brushes, ", "));
}

void WorldIsland::Fill(game::WorldModel& world) const
{
    // Tiles and decorations draw from this one generator in turn, so an added or moved draw
    // changes what is chosen after it.
    engine::Random random(seed);
    const Vec2 centre{columns / 2.f, rows / 2.f};
    std::vector<Vec2> land;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Vec2 index{float(x), float(y)};
            // The rows are half as far apart as the columns are wide, so the island is round on screen.
            const float distance = glm::length((index - centre) / Vec2(columns, rows) * 2.f);
            const bool road = (x == columns / 2 || y == rows / 2 || y == rows / 3) && distance < 0.62f;
            // The first match wins, so the rings must be tested from the outside in. At 60 by 120,
            // tile (0, 60) has distance 1 and is sea, and (58, 60) has 0.93 and is reef. Roads
            // stop at 0.62, short of the beach at 0.66. Garden stripes move one column every four
            // rows: column 27 in row 61, column 26 in row 64.
            const char* name = distance > 0.95f                          ? "sea"
                               : distance > 0.85f                        ? "reef"
                               : distance > 0.75f                        ? "shallows"
                               : distance > 0.66f                        ? "beach"
                               : road                                    ? "paving"
                               : distance < 0.3f && (x + y / 4) % 7 == 0 ? "garden"
                                                                         : "grass";
            const Ground& ground = Named(name);
            auto tile = std::make_shared<game::TileModel>();
            tile->IndexSource = index;
            tile->Position = Vec2(GeomUtils::GetTargetPosition(index));
            tile->Even = GeomUtils::IsEven(index.y);
            tile->Name = fmt::format("tile_{}_{}", ground.name, random.Range(0, ground.variants));
            world.Tiles.push_back(tile);
            if (std::string_view(name) == "grass")
                land.push_back(tile->Position);
        }
    }
    // An island too small for grass, such as 1 by 1, leaves no land to pick from and gets no
    // decorations.
    for (int i = 0; i < decorations && !land.empty(); ++i) {
        auto decoration = std::make_shared<game::SortObjectModel>();
        const Vec2 at = random.Pick(land) + Vec2(random.Range(-16.f, 16.f), random.Range(-8.f, 8.f));
        decoration->ID = fmt::format("deco_{}", i);
        decoration->Position = at;
        decoration->Scale = {1, 1};
        decoration->Name = random.Pick(LandDecorations);
        decoration->ObjectType = game::OBJECT_TYPE::SORT;
        decoration->BrushSide = game::BrushSide::CENTER;
        world.SortObjects.push_back(decoration);
    }
}

void DefineWorldTemplate(std::string_view brushesJson)
{
    // The brushes go in as an argument, so their own braces are not read as format fields.
    engine::Stage::Current().Templates().Define("World", fmt::format(R"({{
        "WorldController": {{"config": {{"colorOfBackgound": "#1fb5d4", "defaultCameraPosition": [0, 0, 0]}},
                             "brushes": {}}},
        "WorldObjectController": {{"WorldObjects": {{
            "DontDestroyWorldObjects": "DontDestroyWorldObjects", "TileObject": "WorldTileObject",
            "UpgradeTileComponent": "WorldUpgradeTileComponent",
            "BorderObject": "WorldBorderObject", "SortObject": "WorldSortObject",
            "LongSortObject": "WorldLongSortObject", "UnderObject": "WorldUnderObject",
            "AboveObject": "WorldAboveObject", "UnderWaterObject": "WorldUnderWaterObject",
            "SoundComponent": "WorldSoundComponent"}}}}}})",
                                                                     brushesJson));
}

void UseIsland(const WorldIsland& island)
{
    game::WorldModel& world = *game::Config().WorldModel;
    // Fill only appends, so the shipped tiles and objects have to be cleared first.
    world = game::WorldModel();
    island.Fill(world);
    DefineWorldTemplate(WorldIsland::BrushesJson());
}

} // namespace support
