#pragma once

#include "model/world/world_model.h"

#include <string>

namespace support {

/// A world of the shipped world's size made of its art: an island of `columns` by `rows` tiles in the sea, with beach,
/// lawn, gardens and paving roads, and some `decorations` scattered over the land. For figures that must not wait for
/// the content.
struct WorldIsland {
    int columns = 60;
    int rows = 120;
    int decorations = 1000;
    std::uint64_t seed = 7;

    void Fill(game::WorldModel& world) const;
    /// The brushes of its grounds, as the world scene's template lists them.
    static std::string BrushesJson();
};

/// Puts a world scene template with these brushes in place of the shipped one.
void DefineWorldTemplate(std::string_view brushesJson);

/// Puts the island in place of the shipped world, brushes included: call from `GameOptions::prepare`.
void UseIsland(const WorldIsland& island);

} // namespace support
