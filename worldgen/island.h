#pragma once

#include "model/world/world_model.h"
#include "worldgen/art_catalogue.h"
#include "worldgen/lattice.h"

// Lays out the shipped island from the art that there is: the same world from the same art every time.
namespace game {

/// What a player first sees, for the scene's camera.
struct Landing {
    std::string keyObjectId;
    Vec2 position{0};
};

struct GeneratedWorld {
    WorldModel world;
    std::vector<WorldEditorBrushConfig> brushes; ///< For the world scene's template.
    Landing landing;
};

/// Throws when the art lacks a ground that the island needs.
GeneratedWorld GenerateIsland(const ArtCatalogue& art);

} // namespace game
