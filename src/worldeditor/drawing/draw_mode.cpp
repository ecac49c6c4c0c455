/*
 * Routes painting and placing either to the ground or into the building look that the editor data
 * names as current. Changes to a look go into its model, after which the building is rebuilt from
 * it and the save controller is told. A signal from the editor data keeps the building on screen
 * showing the look being drawn.
 */
#include "worldeditor/drawing/draw_mode.h"

#include "engine/scene/node.h"
#include "model/world/key_object_model.h"
#include "world/constructions/tile_object.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_brushes.h"
#include "world/ground/tile_controller.h"
#include "worldeditor/drawing/look_parts.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/layers/key_objects_edit_controller.h"
#include "worldeditor/layers/tile_edit_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/save_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace editor {

DrawMode::DrawMode(Context context) : _context(context)
{
    _context.data.DrawModeChanged.Connect(this, [this] { Follow(); });
}

bool DrawMode::Paint(Vec2 cell, const game::WorldEditorBrush& brush)
{
    if (_context.data.CurrentVisual())
        return PaintLook(cell, brush);
    const bool changed = _context.ground.Paint(cell, brush, _context.data.Chance);
    if (changed)
        _context.save.Edited(SaveType::Tiles);
    return changed;
}

// Expects a current look, which callers check first. An empty result means no building holds it,
// so callers test the building before they use the stage.
DrawMode::Drawn DrawMode::Target() const
{
    const game::UpgradeVisualModel& look = *_context.data.CurrentVisual();
    Drawn drawn{.keyObject = _context.document.FindKOByVisual(look), .stage = _context.data.CurrentUpgrade()};
    if (!drawn.keyObject) {
        _context.data.SetStatus(fmt::format("No building holds the look {}", look.ID));
        return {};
    }
    // A look panel opened on a look alone names no stage: it is the one that holds the look.
    if (!drawn.stage)
        for (const auto& stage : drawn.keyObject->KeyObjectUpgradeModels)
            if (stage->GetVisualIndex(look) != -1)
                drawn.stage = stage;
    return drawn;
}

bool DrawMode::PaintLook(Vec2 cell, const game::WorldEditorBrush& brush)
{
    // Checked before the look is touched, so a brush without pictures leaves no half-made tile
    // behind.
    if (brush.variants.empty())
        throw std::out_of_range("a brush without pictures paints nothing");
    const std::shared_ptr<game::KeyObjectModel> keyObject = Target().keyObject;
    if (!keyObject)
        return false;
    game::UpgradeVisualModel& look = *_context.data.CurrentVisual();
    if (!look.UpgradeTileModels)
        look.UpgradeTileModels.emplace();
    game::Elements<game::UpgradeTileModel>& tiles = *look.UpgradeTileModels;
    game::TileController& ground = _context.ground.Ground();

    auto listed = std::ranges::find(tiles, cell, &game::UpgradeTileModel::IndexSource);
    // Brushes are compared by address, so the caller must pass the ground's own brush, not a copy.
    // Any picture of that brush counts as already painted, so a repeated stroke does not pick a
    // new variant.
    if (listed != tiles.end() && ground.GetBrush((*listed)->Name) == &brush)
        return false;
    if (listed == tiles.end()) {
        auto tile = std::make_shared<game::UpgradeTileModel>();
        tile->IndexSource = cell;
        tile->Even = game::GeomUtils::IsEven(cell.y);
        tile->Position = Vec2(game::GeomUtils::GetTargetPosition(cell));
        listed = tiles.insert(tiles.end(), std::move(tile));
    }
    (*listed)->Name = _context.data.Chance.Pick(brush.variants);
    // A building's tile takes the place of the ground under it: the full save leaves that ground out of the world,
    // and the game draws the building's tile there. Until then the ground stays in the document, out of view.
    if (const game::TileObject* laid = _context.ground.FindTileObjectByPosition(cell);
        laid && laid->TileModel && !laid->GetNode().Get<game::UpgradeTileComponent>())
        ground.RemoveTile(*laid->TileModel);
    _context.buildings.Rebuild(*keyObject);
    _context.save.Edited(SaveType::KeyObjects);
    return true;
}

bool DrawMode::Place(const game::SortObjectModel& decoration)
{
    if (!_context.data.CurrentVisual())
        return false;
    const Drawn drawn = Target();
    // True here means that draw mode took the click, even though no part was added.
    if (!drawn.keyObject)
        return true;
    // The part is stored relative to building and stage: a decoration at (10, 6), with the
    // building at (7, 5) and the stage at (1, 0), gets the offset (2, 1).
    AddPartToLook(decoration, *drawn.keyObject, *drawn.stage, *_context.data.CurrentVisual());
    _context.buildings.Rebuild(*drawn.keyObject);
    _context.save.Save(SaveType::KeyObjects);
    return true;
}

void DrawMode::Follow()
{
    if (!_context.data.CurrentVisual()) {
        // Three nulls end the drawn look.
        _context.buildings.ShowDrawnLook(nullptr, nullptr, nullptr);
        return;
    }
    const Drawn drawn = Target();
    _context.buildings.ShowDrawnLook(drawn.keyObject, drawn.stage, _context.data.CurrentVisual());
}

} // namespace editor
