#pragma once

#include "world/ground/geom_utils.h"
#include "worldeditor/vocabulary.h"

#include <functional>
#include <optional>
#include <unordered_set>

namespace game {
struct WorldEditorBrush;
}

namespace editor {

class EditorData;
class InputController;

/// The left drag that paints the ground with the current tile brush. A press over the map begins a stroke while a
/// tile brush is current; each frame of the drag paints the cell under the cursor and every cell on the straight line
/// from the last point, so that a quick drag leaves no gaps, and a stroke paints each cell once. The release, wherever
/// it falls, Escape and the window losing its focus end it; the right button does nothing to the ground.
class TileStroke final : public Object {
public:
    struct Context {
        InputController& input;
        EditorData& data;
        /// Paints one cell with the brush, and answers whether it changed.
        std::function<bool(Vec2 cell, const game::WorldEditorBrush& brush)> paint;
        /// A screen point as a point of the world.
        std::function<Vec2(Vec2)> toWorld;
    };

    explicit TileStroke(Context context);

    bool InStroke() const { return _inStroke; }
    /// The cells that the stroke has passed so far, or the last stroke once it has ended.
    const std::unordered_set<Vec2, game::TileIndexHash>& Painted() const { return _painted; }

    void Begin(Vec2 screen);
    void Drag(Vec2 screen);
    void End();

private:
    /// Paints every cell on the line from the last point to `world`.
    void PaintTo(Vec2 world);

    Context _context;
    bool _inStroke = false;
    std::optional<Vec2> _last;
    std::unordered_set<Vec2, game::TileIndexHash> _painted;
};

} // namespace editor
