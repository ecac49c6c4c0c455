#pragma once

#include "core/vocabulary.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The sprites with which a ground's edges spill over a neighbouring road, by the numbers of the border table.
struct WorldEditorBorder {
    static void Describe(Fields<WorldEditorBorder>& fields);

    std::vector<std::string> variants;
};

/// What a brush paints: `TILE` ground whose borders spill over roads, or a `ROAD` that they spill over.
enum class BRUSH_TYPE { EMPTY, TILE, ROAD };

/// A kind of ground: its tile sprites, and the border it casts on roads.
struct WorldEditorBrush {
    static void Describe(Fields<WorldEditorBrush>& fields);

    std::vector<std::string> variants;
    BRUSH_TYPE type = BRUSH_TYPE::EMPTY;
    std::optional<WorldEditorBorder> border;
};

/// One brush, with its sprites indexed by name.
class WorldEditorBrushConfig {
public:
    static void Describe(Fields<WorldEditorBrushConfig>& fields);

    /// Indexes every variant by its sprite's name; a later one of the same name wins.
    void Init();
    /// Null for a sprite that is none of this brush's.
    const game::WorldEditorBrush* GetBrush(std::string_view spriteName) const;

    game::WorldEditorBrush WorldEditorBrush;

private:
    std::map<std::string, const game::WorldEditorBrush*, std::less<>> _brushSprites;
};

} // namespace game
