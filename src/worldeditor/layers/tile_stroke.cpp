#include "worldeditor/layers/tile_stroke.h"

#include "worldeditor/editor_data.h"
#include "worldeditor/input_controller.h"

#include <cmath>

namespace editor {
namespace {

/// The line is sampled this often, in world units: well under the narrowest part of a cell, half a row high.
constexpr float SampleStep = game::GeomUtils::RowStep / 4;

} // namespace

TileStroke::TileStroke(Context context) : _context(std::move(context))
{
    _context.input.mouseDown.Connect(this, [this](Vec2 at) { Begin(at); });
    _context.input.mouseDrag.Connect(this, [this](Vec2 at, bool left) {
        if (left)
            Drag(at);
    });
    _context.input.mouseUp.Connect(this, [this](Vec2) { End(); });
    _context.input.escape.Connect(this, [this] { End(); });
}

void TileStroke::Begin(Vec2 screen)
{
    const EditorData& data = _context.data;
    if (data.EditableType != EditableType::Tile || !data.currentBrush() || !data.currentBrush()->tileBrush)
        return;
    _inStroke = true;
    _last.reset();
    _painted.clear();
    PaintTo(_context.toWorld(screen));
}

void TileStroke::Drag(Vec2 screen)
{
    if (_inStroke)
        PaintTo(_context.toWorld(screen));
}

void TileStroke::End()
{
    _inStroke = false;
    _last.reset();
    _context.data.instanceDrawFlag = false;
}

void TileStroke::PaintTo(Vec2 world)
{
    EditorData& data = _context.data;
    // The brush may have been dropped, or changed to another kind, in the middle of the stroke.
    if (!data.currentBrush() || !data.currentBrush()->tileBrush || data.EditableType != EditableType::Tile) {
        End();
        return;
    }
    const game::WorldEditorBrush& brush = *data.currentBrush()->tileBrush;
    const Vec2 from = _last.value_or(world);
    const int samples = std::max(1, int(std::ceil(glm::distance(from, world) / SampleStep)));
    for (int i = 0; i <= samples; ++i) {
        const Vec2 cell = game::GeomUtils::CalcTileIndex({glm::mix(from, world, float(i) / float(samples)), 0});
        if (_painted.insert(cell).second)
            _context.paint(cell, brush);
    }
    _last = world;
}

} // namespace editor
