/*
 * Turns mouse strokes and key signals into edits and views of lock zones and builder zones. Press
 * and drag signals meet in one handler, which finds the cell under the pointer, hands it to the
 * layer of the kind being edited, and tells the save controller when the layer reports a change.
 * The toggles for showing all zones switch the other kind's full view off before they turn their
 * own on.
 */
#include "worldeditor/zone_input.h"

#include "engine/render/camera.h"
#include "world/ground/geom_utils.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/input_controller.h"
#include "worldeditor/layers/builders_zone_edit_controller.h"
#include "worldeditor/layers/lock_edit_zone_controller.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/world_editor_controller.h"
#include "worldeditor/world_view_controller.h"

#include <memory>
#include <set>

namespace editor {
namespace {

/// One stroke of the mouse over the zone being edited.
struct ZoneStroke {
    // Tile indices already visited since the press, rounded to whole numbers so that they compare
    // exactly.
    std::set<std::pair<long, long>> cells;
    bool clicked = false;
};

template <class Layer>
Layer* LayerOf(IEditorSystemController& system, EditableType type)
{
    WorldEditorController& editor = system.WorldEditorController();
    // GetController throws for a kind without a layer, hence the question first. A layer of
    // another class gives null as well, so callers test one pointer.
    return editor.HasController(type) ? dynamic_cast<Layer*>(&editor.GetController(type)) : nullptr;
}

} // namespace

void ConnectZoneInput(InputController& input, IEditorSystemController& system, const Object* owner)
{
    // The handler is copied into three connections; the shared pointer lets a press and the drags
    // after it work on the same stroke.
    auto stroke = std::make_shared<ZoneStroke>();
    const auto act = [&system, stroke](Vec2 screen, bool left, bool press) {
        EditorData& data = system.EditorData();
        // A new press forgets the last stroke, so clicking the same cell again acts on it again.
        if (press)
            *stroke = {};
        const Vec2 world = system.WorldController().WorldViewController().MainCamera().ScreenToWorld(screen);
        const Vec2 cell = game::GeomUtils::CalcTileIndex({world, 0});
        // True only on the first visit to the cell in this stroke. Dragging over cells A, A, B, A
        // gives true, false, true, false, so a cell is not edited twice while the pointer rests on
        // it or returns.
        const bool fresh = stroke->cells.insert({std::lround(cell.x), std::lround(cell.y)}).second;
        if (data.EditableType == EditableType::LockZone && data.CurrentLockZone) {
            auto* layer = LayerOf<LockeEditZoneController>(system, EditableType::LockZone);
            // Picking decorations is one click; marking cells follows the stroke.
            const bool picks = data.CurrentLockZone->Mode != LockZoneEditMode::Default;
            // When picking, exchange returns the old flag and sets it: the press sees false and
            // goes on, the drags after it see true and stop. When marking, a cell already visited
            // stops here.
            if (!layer || (picks ? std::exchange(stroke->clicked, true) : !fresh))
                return;
            if (layer->EditLockZoneTile(world, left))
                system.SaveController().Edited(SaveType::LockZones);
        } else if (data.EditableType == EditableType::BuilderZone && fresh) {
            // This layer takes the tile index, while the lock layer above takes the world point.
            if (auto* layer = LayerOf<BuildersZoneEditController>(system, EditableType::BuilderZone))
                if (layer->EditTile(cell, left))
                    system.SaveController().Edited(SaveType::BuildersZone);
        }
    };
    input.mouseDown.Connect(owner, [act](Vec2 at) { act(at, true, true); });
    input.rightMouseDown.Connect(owner, [act](Vec2 at) { act(at, false, true); });
    input.mouseDrag.Connect(owner, [act](Vec2 at, bool left) { act(at, left, false); });

    input.showLockZones.Connect(owner, [&system] {
        auto* locks = LayerOf<LockeEditZoneController>(system, EditableType::LockZone);
        if (!locks)
            return;
        // The second use of the toggle: the full view is cleared, and the builder zones are left
        // alone.
        if (locks->IsShowingAll()) {
            locks->ClearLockZoneTiles();
            // Back to the zone being edited, if one is.
            const EditorData& data = system.EditorData();
            if (data.EditableType == EditableType::LockZone && data.CurrentLockZone)
                locks->BuildLockZone(false);
            return;
        }
        if (auto* builders = LayerOf<BuildersZoneEditController>(system, EditableType::BuilderZone))
            builders->ShowAll(false);
        locks->BuildLockZone(true);
    });
    input.showBZ.Connect(owner, [&system] {
        auto* builders = LayerOf<BuildersZoneEditController>(system, EditableType::BuilderZone);
        if (!builders)
            return;
        // Lock zones are cleared only when all of them show, so the tiles of a single zone being
        // edited stay.
        if (!builders->IsShowingAll())
            if (auto* locks = LayerOf<LockeEditZoneController>(system, EditableType::LockZone);
                locks && locks->IsShowingAll())
                locks->ClearLockZoneTiles();
        builders->ShowAll(!builders->IsShowingAll());
    });
    input.openFile.Connect(owner, [] {
        // A panel that is already open is not shown a second time.
        if (!EditorViewManager::Current().Find(EDITOR_PANELS::BuildWorldPanel))
            EditorViewManager::ShowPanel(EDITOR_PANELS::BuildWorldPanel);
    });
}

} // namespace editor
