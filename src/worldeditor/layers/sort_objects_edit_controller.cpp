/*
 * Edits the document's list of sort objects and has the world's layer show them. The layer and
 * this class share the `_kept` tables: `SetContainers` hands them to the layer, and
 * `GetObjectsByIndex` and `FindWorldObject` read them, finding nothing before that call. A change
 * of position, shadow, type or the model itself takes the object out of the layer and places it
 * anew. Flip, scale, rotation and sort layer are written to the model and then straight to its
 * view, if one stands.
 */
#include "worldeditor/layers/sort_objects_edit_controller.h"

#include "engine/scene/node.h"
#include "model/world/world_objects.h"
#include "world/objects/sort_objects_controller.h"
#include "world/objects/world_object.h"
#include "world/scene/world_layers.h"
#include "worldeditor/layers/numbered_id.h"
#include "worldeditor/model/editor_model.h"

#include <algorithm>

namespace editor {
REGISTER_EDITOR_LAYER(EditableType::Sort, SortObjectsEditController);

namespace {

/// Sets the part of the pair that `axis` names: Z names none of it.
void SetAxis(engine::Vec2& pair, Axis axis, float value)
{
    if (axis == Axis::X)
        pair.x = value;
    else if (axis == Axis::Y)
        pair.y = value;
}

} // namespace

SortObjectsEditController::SortObjectsEditController(const EditorLayerContext& context)
    : _sortObjectModels(context.document.WorldModel().SortObjects),
      _objects(context.layers.SortObjectsController()),
      _visibility(context.data)
{
}

void SortObjectsEditController::SetContainers(const EditorContainers& containers)
{
    _kept = &containers.kept.sortObjects;
    _objects.SetContainers(containers.underObjects, containers.sortObjects, containers.aboveObjects,
                           containers.underWaterObjects);
    _objects.Keep(*_kept);
    _visibility.Follow(HideType::Sort, containers.sortObjects);
    _visibility.Follow(HideType::Above, containers.aboveObjects);
    _visibility.Follow(HideType::Under, containers.underObjects);
}

engine::Task<> SortObjectsEditController::Build()
{
    // Waits for each object before placing the next, so placing follows the document's order.
    // `Place` catches and logs an exception, so one bad entry does not end the loop.
    for (std::size_t i = 0; i < _sortObjectModels.size(); ++i)
        co_await Place(_sortObjectModels[i], i);
    _visibility.Apply();
}

void SortObjectsEditController::Clear()
{
    if (!_kept)
        return;
    _kept->Objects.clear();
    _kept->ObjectsIndexes.clear();
    _kept->Views.clear();
}

const std::vector<engine::Ref<game::WorldObject>>& SortObjectsEditController::Objects() const
{
    // The function returns a reference, so the empty answer needs a vector that outlives the call.
    static const std::vector<engine::Ref<game::WorldObject>> none;
    return _kept ? _kept->Objects : none;
}

std::vector<game::BaseEditorObject*> SortObjectsEditController::GetObjectsByIndex(engine::Vec2 index) const
{
    std::vector<game::BaseEditorObject*> found;
    if (!_kept)
        return found;
    if (const auto filed = _kept->ObjectsIndexes.find(index); filed != _kept->ObjectsIndexes.end())
        for (const engine::Ref<game::WorldObject>& object : filed->second)
            if (object)
                found.push_back(object.Get());
    return found;
}

// The pointer is taken by value, so that the model lives through the wait even if it leaves the
// list meanwhile.
engine::Task<> SortObjectsEditController::Place(std::shared_ptr<game::SortObjectModel> model, std::size_t index)
{
    try {
        co_await _objects.ApplyObject(model);
    } catch (const std::exception& error) {
        engine::Log::Error("{}: [{}] {}: {}", File, index, model->ID, error.what());
    }
}

// Looks for the same object in memory, not an equal id, and gives the list's size when it is not
// there; callers test for that before indexing.
std::size_t SortObjectsEditController::IndexOf(const game::SortObjectModel& model) const
{
    return std::size_t(std::ranges::find(_sortObjectModels, &model, &std::shared_ptr<game::SortObjectModel>::get) -
                       _sortObjectModels.begin());
}

engine::Task<> SortObjectsEditController::ApplyObject(std::shared_ptr<game::SortObjectModel> model)
{
    // Read before adding, because `AddSortObject` answers false for a listed model as well as for
    // a taken id, and only the listed one is placed.
    const bool listed = IndexOf(*model) < _sortObjectModels.size();
    if (!AddSortObject(model) && !listed)
        co_return;
    co_await Place(model, IndexOf(*model));
}

bool SortObjectsEditController::AddSortObject(const std::shared_ptr<game::SortObjectModel>& model)
{
    if (std::ranges::find(_sortObjectModels, model) != _sortObjectModels.end())
        return false;
    const auto same = std::ranges::find(_sortObjectModels, model->ID, &game::SortObjectModel::ID);
    if (same != _sortObjectModels.end()) {
        // Copying its place onto the listed one would move another object, and lose this one.
        engine::Log::Error("{} is taken", model->ID);
        return false;
    }
    _sortObjectModels.push_back(model);
    return true;
}

void SortObjectsEditController::RemoveObject(const game::SortObjectModel& model)
{
    const std::size_t index = IndexOf(model);
    if (index == _sortObjectModels.size())
        return;
    // The copy keeps the model alive after the erase, as `model` may refer to the object the list
    // held.
    const std::shared_ptr<game::SortObjectModel> kept = _sortObjectModels[index];
    _sortObjectModels.erase(_sortObjectModels.begin() + std::ptrdiff_t(index));
    _objects.RemoveObject(*kept);
}

engine::Task<> SortObjectsEditController::Rebuild(const game::SortObjectModel& model)
{
    const std::size_t index = IndexOf(model);
    if (index == _sortObjectModels.size())
        co_return;
    std::shared_ptr<game::SortObjectModel> listed = _sortObjectModels[index];
    // Taken out before placing, since the layer removes by model and the old and new views share
    // one.
    _objects.RemoveObject(*listed);
    co_await Place(std::move(listed), index);
}

engine::Task<> SortObjectsEditController::ChangePosition(const game::SortObjectModel& model, engine::Vec2 position)
{
    const std::size_t index = IndexOf(model);
    if (index == _sortObjectModels.size())
        co_return;
    _sortObjectModels[index]->Position = position;
    co_await Rebuild(*_sortObjectModels[index]);
}

engine::Task<> SortObjectsEditController::ReplaceObject(const game::SortObjectModel& model,
                                                        std::shared_ptr<game::SortObjectModel> replacement)
{
    const std::size_t index = IndexOf(model);
    if (index == _sortObjectModels.size())
        co_return;
    // The new model takes the old one's slot, so the list's order stays; `old` keeps the former
    // model alive until the layer has removed it.
    const std::shared_ptr<game::SortObjectModel> old = std::exchange(_sortObjectModels[index], replacement);
    _objects.RemoveObject(*old);
    co_await Place(std::move(replacement), index);
}

std::pair<std::shared_ptr<game::SortObjectModel>, game::WorldObject*>
SortObjectsEditController::FindObjects(std::string_view id) const
{
    // The first model with the id wins. The view beside it can be null, which the setters check
    // before touching it.
    const auto model = std::ranges::find(_sortObjectModels, id, &game::SortObjectModel::ID);
    if (model == _sortObjectModels.end())
        return {nullptr, nullptr};
    return {*model, ViewOf(**model)};
}

engine::Task<> SortObjectsEditController::SetShadow(std::string_view id, bool cast)
{
    const auto [model, view] = FindObjects(id);
    if (!model)
        co_return;
    model->IsCastShadow = cast;
    // Unlike a flip, the shadow reaches the view only through a rebuild.
    co_await Rebuild(*model);
}

engine::Task<> SortObjectsEditController::SetType(std::string_view id, int index)
{
    const auto [model, view] = FindObjects(id);
    if (!model)
        co_return;
    model->ObjectType = game::OBJECT_TYPE(index);
    // The layer's rebuild files the object anew, and the file lists it last.
    _objects.RemoveObject(*model);
    // `model` is this function's own pointer, so the erase does not free the object. From [A, B,
    // C], a new type for A gives [B, C, A], and A is placed with index 2.
    std::erase(_sortObjectModels, model);
    _sortObjectModels.push_back(model);
    co_await Place(model, _sortObjectModels.size() - 1);
}

void SortObjectsEditController::SetFlip(std::string_view id, bool flip)
{
    const auto [model, view] = FindObjects(id);
    if (!model)
        return;
    // Written even when no view stands, so that the document holds the change either way.
    model->RotateX = flip;
    if (view)
        view->SetFlip(flip);
}

void SortObjectsEditController::SetScale(std::string_view id, float value, Axis axis)
{
    const auto [model, view] = FindObjects(id);
    if (!model)
        return;
    // With Scale (1, 2), a value of 3 on X gives (3, 2); Z leaves the pair as it was.
    SetAxis(model->Scale, axis, value);
    if (view)
        view->GetNode().SetLocalScale({model->Scale, 0});
}

void SortObjectsEditController::SetRotate(std::string_view id, float value, Axis axis)
{
    const auto [model, view] = FindObjects(id);
    if (!model)
        return;
    SetAxis(model->Rotate, axis, value);
    if (view)
        view->SetRotate(model->Rotate);
}

void SortObjectsEditController::SetLayer(std::string_view id, int sortOrder)
{
    const auto [model, view] = FindObjects(id);
    if (!model)
        return;
    // Sets the order only; unlike `SetType`, it leaves the object's place in the list alone.
    model->SortLayer = sortOrder;
    if (view)
        view->SetLayer(sortOrder);
}

std::string SortObjectsEditController::NextId() const
{
    // With Sort_2, Sort_7 and Sort_9b the result is Sort_8, as an id with trailing letters counts
    // as 0; an empty list gives Sort_1.
    return NextNumberedId(_sortObjectModels, "Sort_");
}

game::WorldObject* SortObjectsEditController::FindWorldObject(std::string_view id) const
{
    // Goes through the views and not the models, so an object that is listed but not standing is
    // not found.
    for (const engine::Ref<game::WorldObject>& object : Objects())
        if (object && object->Id() == id)
            return object.Get();
    return nullptr;
}

// Null when the object shows no model, or one that is not in the list.
std::shared_ptr<game::SortObjectModel>
SortObjectsEditController::FindWorldObjectModel(const game::WorldObject& object) const
{
    // By the model that the object shows, so that two models sharing an id are told apart.
    if (const game::SortObjectModel* shown = object.Model())
        if (const std::size_t index = IndexOf(*shown); index < _sortObjectModels.size())
            return _sortObjectModels[index];
    return nullptr;
}

game::WorldObject* SortObjectsEditController::ViewOf(const game::SortObjectModel& model) const
{
    return _objects.ViewOf(model);
}

} // namespace editor
