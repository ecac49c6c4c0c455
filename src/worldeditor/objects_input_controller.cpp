/*
 * Turns mouse strokes and the delete command on the map into changes of decorations and templates.
 * A press either gives the stroke to the held brush or picks the nearest object; a drag moves what
 * was picked, and the release ends the stroke and saves the move. The picked object, the start and
 * previous points and the shared draw flag carry the stroke, so press, drag and release must come
 * in that order. A cast tells a template's view from a decoration's, which decides the layer to
 * change and the file to save.
 */
#include "worldeditor/objects_input_controller.h"

#include "engine/base/log.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "model/world/world_objects.h"
#include "world/objects/world_object.h"
#include "worldeditor/layers/prefab_object.h"
#include "worldeditor/layers/prefab_objects_edit_controller.h"
#include "worldeditor/layers/sort_objects_edit_controller.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/delete_panel.h"
#include "worldeditor/panels/editor_interface.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/save_controller.h"

#include <algorithm>
#include <optional>

namespace editor {
namespace {

/// The box around what the object draws in the world: its sprites, or the one sprite that its batch draws.
std::optional<Rect> DrawnBounds(const game::BaseEditorObject& object)
{
    // Stays empty until a first box joins, so an object that draws nothing is told apart from one
    // with a box of no size.
    std::optional<Rect> bounds;
    const auto join = [&bounds](Rect box) { bounds = bounds ? bounds->Joined(box) : box; };
    for (const engine::SpriteRenderer* renderer : object.GetNode().GetAllInChildren<engine::SpriteRenderer>())
        if (renderer->GetSprite() && renderer->GetNode().IsActiveInHierarchy())
            join(renderer->GetNode().LocalToWorld().Bounds(renderer->LocalBounds()));
    // The fallback serves an object without a sprite renderer of its own, whose sprite a batch
    // draws. An object that has a renderer but shows nothing through it must not become pickable
    // by this way.
    if (!bounds && !object.GetSpriteRenderer())
        if (const engine::SpritePtr& sprite = object.CurrentSprite())
            join(object.GetNode().LocalToWorld().Bounds(sprite->Bounds()));
    return bounds;
}

void Pick(Vec2 world, game::BaseEditorObject& object, std::vector<std::pair<PickedObject, float>>& hits)
{
    // A node already marked for destruction may still be listed by its layer; picking it would
    // start work on an object about to go.
    if (!object.GetNode().IsActiveInHierarchy() || object.GetNode().IsDoomed())
        return;
    const std::optional<Rect> bounds = DrawnBounds(object);
    if (!bounds || !bounds->Contains(world))
        return;
    // Distance is measured to where the node stands, not to the middle of its box. The depth goes
    // along only to settle ties in the sort.
    const Vec3 at = object.GetNode().Position();
    hits.push_back({{&object, glm::distance(Vec2(at), world)}, at.z});
}

} // namespace

std::vector<PickedObject> PickObjects(Vec2 world, const SortObjectsEditController& decorations,
                                      const PrefabObjectsEditController& templates)
{
    std::vector<std::pair<PickedObject, float>> hits;
    // References to decorations can be empty, so they are tested before use.
    for (const engine::Ref<game::WorldObject>& object : decorations.Objects())
        if (object)
            Pick(world, *object, hits);
    for (PrefabObject* object : templates.Objects())
        Pick(world, *object, hits);
    // The camera looks along rising z: the smaller depth is drawn in front.
    std::ranges::sort(hits, [](const auto& a, const auto& b) {
        // Distance decides first, and depth only between equal distances: hits of distance and
        // depth 5/20, 3/40 and 3/10 come out as 3/10, 3/40, 5/20.
        return a.first.distance != b.first.distance ? a.first.distance < b.first.distance : a.second < b.second;
    });
    std::vector<PickedObject> picked;
    for (const auto& [hit, depth] : hits)
        picked.push_back(hit);
    return picked;
}

ObjectsInputController::ObjectsInputController(Context context) : _context(std::move(context)) {}

void ObjectsInputController::Place(const EditorBrush& brush, Vec2 world)
{
    EditorData& data = _context.data;
    // The flag stays set until the button is released, so the drags that follow a placing press
    // end here.
    if (data.instanceDrawFlag)
        return;
    // Set before the placing, so that a decoration taken into a look uses up the stroke too.
    data.instanceDrawFlag = true;
    if (brush.type == EditableType::Sort) {
        const std::shared_ptr<game::SortObjectModel> decoration = NewDecoration(brush, world);
        // A decoration taken by the look is neither added to the layer nor saved from here.
        if (_context.intoLook && _context.intoLook(*decoration))
            return;
        _context.decorations.ApplyObject(decoration);
        SaveAtOnce(SaveType::Sort);
    } else {
        _context.templates.ApplyObject(NewTemplate(brush, world));
        SaveAtOnce(SaveType::Prefabs);
    }
}

void ObjectsInputController::SaveAtOnce(SaveType type)
{
    _context.save.Edited(type);
    _context.save.Save(type);
}

bool ObjectsInputController::PlaceByBrush(Vec2 world)
{
    const auto& brush = _context.data.currentBrush();
    if (!brush)
        return false;
    if (brush->type == EditableType::Sort || brush->type == EditableType::Prefab)
        Place(*brush, world);
    // True for other kinds of brush as well, although nothing was placed: the callers then stop,
    // and no object moves under a held brush.
    return true;
}

std::shared_ptr<game::SortObjectModel> ObjectsInputController::NewDecoration(const EditorBrush& brush, Vec2 world) const
{
    const SortObjectSettings& settings = _context.data.SortObjectSettings;
    auto model = std::make_shared<game::SortObjectModel>();
    model->ID = _context.decorations.NextId();
    model->Name = brush.name;
    model->Position = world;
    model->ObjectType = brush.objectType;
    model->BrushSide = game::BrushSide::CENTER;
    model->Scale = {settings.ScaleX, settings.ScaleY};
    model->RotateX = settings.Rotate;
    model->IsCastShadow = settings.Shadow;
    model->ZScale = 1;
    return model;
}

std::shared_ptr<game::PrefabObjectModel> ObjectsInputController::NewTemplate(const EditorBrush& brush, Vec2 world) const
{
    auto model = std::make_shared<game::PrefabObjectModel>();
    model->ID = _context.templates.NextId();
    model->PrefabName = brush.name;
    model->Position = world;
    // The sorting depth starts as the y of the point: a template placed at (100, 40) gets a
    // ZPosition of 40.
    model->ZPosition = world.y;
    return model;
}

void ObjectsInputController::OnMouseDown(Vec2 screen)
{
    // A new press lets the next double click act again.
    _doubleClickHandled = false;
    // While a zone is being edited the mouse marks its cells, and moves nothing.
    if (_context.data.EditableType == EditableType::LockZone ||
        _context.data.EditableType == EditableType::BuilderZone) {
        // Forgets an object picked earlier, so that the drag and the release that follow have
        // nothing to move or save.
        _editObject = nullptr;
        return;
    }
    const Vec2 world = _context.toWorld(screen);
    if (PlaceByBrush(world))
        return;
    const std::vector<PickedObject> picked = PickObjects(world, _context.decorations, _context.templates);
    _editObject = picked.empty() ? nullptr : Ref<game::BaseEditorObject>(*picked.front().object);
    // Both points start equal; the release compares them to tell a plain click from a move.
    _startPos = world;
    prevPos = world;
}

void ObjectsInputController::OnMouseDrag(Vec2 screen, bool left)
{
    if (!left)
        return;
    const Vec2 world = _context.toWorld(screen);
    if (PlaceByBrush(world))
        return;
    if (!_editObject)
        return;
    const Vec3 at = _editObject->GetNode().LocalPosition();
    // Moves by the pointer's step since the last event, which keeps the grip on the object where
    // it was taken. An object at (10, 10) with the pointer going from (12, 11) to (15, 11) moves
    // to (13, 10); its depth is kept.
    _editObject->Move({Vec2(at) + world - prevPos, at.z});
    prevPos = world;
}

void ObjectsInputController::OnMouseUp(Vec2)
{
    // Cleared ahead of the early return below, since a stroke that placed something usually has no
    // moved object, and the next press must be able to place again.
    _context.data.instanceDrawFlag = false;
    // Empties the member while taking its value, so that a second release saves nothing and
    // Moving() answers null from here on.
    const Ref<game::BaseEditorObject> moved = std::exchange(_editObject, nullptr);
    // A click, or a drag that ends exactly where it began, leaves the document and its file alone.
    if (!moved || prevPos == _startPos)
        return;
    // Until now only the view has moved; the layers below are told the final position once, for
    // the whole stroke.
    const Vec2 position = moved->GetNode().LocalPosition();
    if (auto* placed = dynamic_cast<PrefabObject*>(moved.Get())) {
        _context.templates.ChangePosition(placed->PrefabObjectModel(), position);
        SaveAtOnce(SaveType::Prefabs);
    } else if (auto* decoration = dynamic_cast<game::WorldObject*>(moved.Get()); decoration && decoration->Model()) {
        _context.decorations.ChangePosition(*decoration->Model(), position);
        SaveAtOnce(SaveType::Sort);
    }
}

void ObjectsInputController::OnDoubleClick(Vec2 screen)
{
    // The exchange marks the double click as handled, so repeated events before the next press
    // open no second panel. With a brush held the mark is not touched.
    if (_context.data.currentBrush() || std::exchange(_doubleClickHandled, true))
        return;
    const std::vector<PickedObject> picked =
        PickObjects(_context.toWorld(screen), _context.decorations, _context.templates);
    if (picked.empty())
        return;
    if (dynamic_cast<PrefabObject*>(picked.front().object))
        EditorViewManager::ShowPanel(EDITOR_PANELS::EditPrefabPanel);
    else
        EditorViewManager::ShowPanel(EDITOR_PANELS::EditObjectPanel);
}

void ObjectsInputController::OnDelete(Vec2 screen)
{
    const std::vector<PickedObject> picked =
        PickObjects(_context.toWorld(screen), _context.decorations, _context.templates);
    if (picked.empty()) {
        _context.data.SetStatus("Nothing to delete here");
        return;
    }
    // A delete panel already open is reused and keeps the callback it was given; the callback is
    // set only on a panel opened here.
    auto* panel = dynamic_cast<DeletePanelController*>(EditorViewManager::Current().Find(EDITOR_PANELS::DeletePanel));
    if (!panel) {
        panel = EditorViewManager::ShowPanel<DeletePanelController>(EDITOR_PANELS::DeletePanel);
        if (!panel)
            return;
        panel->DeleteObject = [this](game::BaseEditorObject& object) { DeleteObject(object); };
    }
    // Keeps the order of picking, so the panel receives the nearest object first.
    std::vector<game::BaseEditorObject*> objects;
    for (const PickedObject& each : picked)
        objects.push_back(each.object);
    panel->AddObjectForDelete(objects);
}

void ObjectsInputController::DeleteObject(game::BaseEditorObject& object)
{
    if (auto* placed = dynamic_cast<PrefabObject*>(&object)) {
        // Only a view that its layer still shows stands for a model of the document.
        if (_context.templates.ViewOf(placed->PrefabObjectModel()) == placed) {
            _context.templates.RemoveObject(placed->PrefabObjectModel());
            SaveAtOnce(SaveType::Prefabs);
        }
        return;
    }
    auto* decoration = dynamic_cast<game::WorldObject*>(&object);
    if (!decoration || !decoration->Model())
        return;
    // Holding the model by shared pointer keeps it alive past its removal from the document, as
    // its id is still needed for the warning below.
    const std::shared_ptr<game::SortObjectModel> model = _context.decorations.FindWorldObjectModel(*decoration);
    if (!model)
        return;
    _context.decorations.RemoveObject(*model);
    SaveAtOnce(SaveType::Sort);
    // The names are checked after the removal, against the world as it now stands without the
    // decoration.
    if (EditorInterface::Exists()) {
        const std::string warning =
            EditorInterface::Current().Names().Warning(model->ID, BaseMonoController::EditorModel()->WorldModel());
        if (!warning.empty()) {
            Log::Warning("{}", warning);
            _context.data.SetStatus(warning);
        }
    }
}

} // namespace editor
