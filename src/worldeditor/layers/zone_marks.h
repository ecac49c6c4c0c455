#pragma once

#include "engine/render/sprite.h"
#include "worldeditor/vocabulary.h"

#include <string>

namespace editor {

/// What the zone layers draw on the map, above everything else: a diamond on a cell, a cloud.
struct ZoneMarks {
    /// The depth of the markers, the zone cells and the clouds.
    static constexpr float Depth = -9000;
    /// The grey diamond on a cell of a lock zone without ground, and the white one that a builder zone's cell tints.
    static constexpr std::string_view LockCellSprite = "editor_zone_cell";
    static constexpr std::string_view BuilderCellSprite = "editor_builder_zone_cell";

    /// A node named `name` under `parent` showing `sprite` tinted `color`, its pivot at the world point `at`.
    static Node& Make(Node& parent, std::string name, engine::SpritePtr sprite, Color color, Vec3 at);
};

} // namespace editor
