#pragma once

#include "core/vocabulary.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The grounds with which the world is painted, as the editor's palette and the world's tile layer both read them.
namespace game {

/// The pictures with which a ground spills over a road beside it, by the numbers of the tile layer's table (0 to 16).
struct WorldEditorBorder {
    static void Describe(Fields<WorldEditorBorder>& fields);

    std::vector<std::string> variants;
};

/// One ground: its tile pictures, and how it meets its neighbours.
struct WorldEditorBrush {
    /// A `TILE` ground with a border spills over the `ROAD` grounds next to it.
    enum class BRUSH_TYPE { EMPTY, TILE, ROAD };

    static void Describe(Fields<WorldEditorBrush>& fields);

    std::vector<std::string> variants;
    BRUSH_TYPE type{};
    std::optional<WorldEditorBorder> border;
};

/// One brush of the palette, with an index from its tile pictures to it.
struct WorldEditorBrushConfig {
    static void Describe(Fields<WorldEditorBrushConfig>& fields);

    /// Indexes the variants; a later variant of the same name wins.
    void Init();

    /// The brush whose variant the sprite is, or null. Needs `Init`.
    std::shared_ptr<game::WorldEditorBrush> GetBrush(std::string_view sprite) const;

    std::shared_ptr<game::WorldEditorBrush> WorldEditorBrush = std::make_shared<game::WorldEditorBrush>();
    std::unordered_map<std::string, std::shared_ptr<game::WorldEditorBrush>> BrushSprites; ///< Not stored.
};

/// A group of brushes: "brushes.json" holds the world's.
struct WorldEditorBrushes {
    static void Describe(Fields<WorldEditorBrushes>& fields);

    std::vector<WorldEditorBrushConfig> list;
};

/// The text of "brushes.json", written as the world files are.
std::string BrushesFileText(const WorldEditorBrushes& brushes);

/// Reads "brushes.json" and indexes every brush. Throws `engine::JsonError` naming `fileName`.
WorldEditorBrushes ReadBrushesFile(std::string_view text, std::string_view fileName);

} // namespace game
