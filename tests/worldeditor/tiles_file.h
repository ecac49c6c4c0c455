#pragma once

#include "engine/json/fields.h"
#include "model/world/world_objects.h"
#include "world/ground/geom_utils.h"

#include <string>
#include <utility>
#include <vector>

namespace editor::testing {

/// A tiles.json as the journeys read it back after a save.
struct TilesFile {
    static void Describe(engine::Fields<TilesFile>& fields) { fields.Add("Tiles", &TilesFile::Tiles); }

    std::vector<game::TileModel> Tiles;
};

/// The cells "x_y" and pictures of a tiles.json, in the file's order.
inline std::vector<std::pair<std::string, std::string>> TilesOf(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> tiles;
    for (const game::TileModel& tile : engine::ReadJson<TilesFile>(text, "tiles.json").Tiles)
        tiles.emplace_back(game::GeomUtils::indexToKey(tile.IndexSource), tile.Name);
    return tiles;
}

} // namespace editor::testing
