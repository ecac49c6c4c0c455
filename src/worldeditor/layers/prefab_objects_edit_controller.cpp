/*
 * Keeps three things in step: the document's list of placed templates, the nodes that the world's
 * layer makes for them, and the editor's views on those nodes. An edit finds its model in the
 * list, changes the list or the model, then lifts the old node and, unless the model is gone,
 * places a new one. `_objects` holds the views in placing order and `_views` finds one by its
 * model, so `Place` and `Lift` change both together. `SetContainers` has to come before placing,
 * since the checker nodes hang in that container.
 */
#include "worldeditor/layers/prefab_objects_edit_controller.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "model/world/world_objects.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_controller.h"
#include "world/objects/sort_objects_controller.h"
#include "world/scene/world_layers.h"
#include "worldeditor/editor_resource_manager.h"
#include "worldeditor/layers/document_list.h"
#include "worldeditor/layers/numbered_id.h"
#include "worldeditor/model/editor_model.h"

#include <algorithm>

namespace editor {
namespace {

constexpr std::string_view SortSortingLayer = "Sort";

} // namespace

REGISTER_EDITOR_LAYER(EditableType::Prefab, PrefabObjectsEditController);

PrefabObjectsEditController::PrefabObjectsEditController(const EditorLayerContext& context)
    : _prefabObjectModels(context.document.WorldModel().Prefabs),
      _elsewhere(context.document.Elsewhere()),
      _placed(context.layers.PrefabObjectsController()),
      _checker(context.layers.TileController().GetSprite(std::string(EditorResourceManager::MissingTextureName)))
{
}

void PrefabObjectsEditController::SetContainers(const EditorContainers& containers)
{
    _prefabObjectContainer = containers.prefabs;
    _placed.SetContainers(containers.prefabs);
    _placed.Keep(containers.kept.placed);
}

engine::Task<> PrefabObjectsEditController::Build()
{
    for (std::size_t i = 0; i < _prefabObjectModels.size(); ++i)
        Place(_prefabObjectModels[i], i);
    // Nothing here is awaited; this statement is what makes the function a coroutine that can
    // return a `Task`.
    co_return;
}

void PrefabObjectsEditController::Clear()
{
    // Only drops the refs, and destroys no node itself. `_told` stays, so a later build does not
    // log the same missing template again.
    _objects.clear();
    _views.clear();
}

std::vector<game::BaseEditorObject*> PrefabObjectsEditController::GetObjectsByIndex(engine::Vec2 index) const
{
    std::vector<game::BaseEditorObject*> found;
    // Goes by the tile stored at placing, so a view counts under that tile until it is placed
    // again.
    for (PrefabObject* object : Objects())
        if (object->IndexSource() == index)
            found.push_back(object);
    return found;
}

void PrefabObjectsEditController::Place(const std::shared_ptr<game::PrefabObjectModel>& model, std::size_t index)
{
    engine::Node* node = nullptr;
    try {
        _placed.ApplyObject(*model);
        node = _placed.ViewOf(*model);
    } catch (const std::exception& error) {
        if (engine::Stage::Current().Templates().Contains(model->PrefabName)) {
            // The template is there, but it is wrong: that is no missing art.
            engine::Log::Error("{}: [{}] {}: {}", File, index, model->ID, error.what());
            return;
        }
    }
    // Null when the layer threw over a template that is not there, or made no view for the model.
    if (!node) {
        if (_told.emplace(model->PrefabName).second)
            engine::Log::Error("{}: [{}] No template {}", File, index, model->PrefabName);
        node = &_prefabObjectContainer->AddChild(model->PrefabName);
        auto& checker = node->Add<engine::SpriteRenderer>();
        checker.SetSortingLayer(SortSortingLayer);
        checker.SetSprite(_checker);
    }
    auto& view = node->Add<PrefabObject>();
    view.Init(model);
    // Has to follow `Init`, which sets the position that the tile is worked out from.
    view.SetIndexSourceValue(game::GeomUtils::CalcTileIndex(node->Position()));
    _objects.emplace_back(view);
    _views[model.get()] = view;
}

void PrefabObjectsEditController::ApplyObject(const std::shared_ptr<game::PrefabObjectModel>& model)
{
    // Asked before the model is added, because `AddPrefabObject` answers false both for a listed
    // model and for a taken id, and only the first may go on to be placed.
    const bool listed = IndexIn(_prefabObjectModels, *model) < _prefabObjectModels.size();
    if (!AddPrefabObject(model) && !listed)
        return;
    Place(model, IndexIn(_prefabObjectModels, *model));
}

bool PrefabObjectsEditController::AddPrefabObject(const std::shared_ptr<game::PrefabObjectModel>& model)
{
    if (std::ranges::find(_prefabObjectModels, model) != _prefabObjectModels.end())
        return false;
    const auto same = std::ranges::find(_prefabObjectModels, model->ID, &game::PrefabObjectModel::ID);
    if (same != _prefabObjectModels.end()) {
        // Copying its place onto the listed one would move another template, and lose this one.
        engine::Log::Error("{} is taken", model->ID);
        return false;
    }
    _prefabObjectModels.push_back(model);
    return true;
}

void PrefabObjectsEditController::Lift(const game::PrefabObjectModel& model)
{
    _placed.RemoveObject(model);
    const auto view = _views.find(&model);
    // A model whose placing failed has no view here, and the layer's own removal above is all
    // there is to do.
    if (view == _views.end())
        return;
    if (view->second)
        view->second->GetNode().Destroy();
    std::erase_if(_objects, [&](const engine::Ref<PrefabObject>& each) { return each.Get() == view->second.Get(); });
    _views.erase(view);
}

void PrefabObjectsEditController::RemoveObject(const game::PrefabObjectModel& model)
{
    const std::size_t index = IndexIn(_prefabObjectModels, model);
    if (index == _prefabObjectModels.size())
        return;
    // Holds the model past the erase: the list's pointer may be the last one, and `model` may
    // refer to that very object.
    const std::shared_ptr<game::PrefabObjectModel> kept = _prefabObjectModels[index];
    _prefabObjectModels.erase(_prefabObjectModels.begin() + std::ptrdiff_t(index));
    Lift(*kept);
}

void PrefabObjectsEditController::ReplaceObject(const game::PrefabObjectModel& model,
                                                std::shared_ptr<game::PrefabObjectModel> replacement)
{
    const std::size_t index = IndexIn(_prefabObjectModels, model);
    if (index == _prefabObjectModels.size())
        return;
    const std::shared_ptr<game::PrefabObjectModel> old = std::exchange(_prefabObjectModels[index], replacement);
    Lift(*old);
    Place(replacement, index);
}

void PrefabObjectsEditController::Rebuild(const game::PrefabObjectModel& model)
{
    const std::size_t index = IndexIn(_prefabObjectModels, model);
    if (index == _prefabObjectModels.size())
        return;
    // Must come before `Place`, which files the new view under the same model; lifted afterwards,
    // the new view would be the one found and destroyed.
    Lift(model);
    Place(_prefabObjectModels[index], index);
}

void PrefabObjectsEditController::ChangePosition(const game::PrefabObjectModel& model, engine::Vec2 position)
{
    const std::size_t index = IndexIn(_prefabObjectModels, model);
    if (index == _prefabObjectModels.size())
        return;
    game::PrefabObjectModel& listed = *_prefabObjectModels[index];
    // Compared before `Position` is overwritten. From Position (3, 5) with ZPosition 5, a move to
    // (4, 7) gives ZPosition 7; a ZPosition of 9 stays 9.
    if (listed.ZPosition == listed.Position.y)
        listed.ZPosition = position.y;
    listed.Position = position;
    Rebuild(listed);
}

std::string PrefabObjectsEditController::NextId() const
{
    // With Prefab_2 and Prefab_7 listed and Prefab_9 elsewhere, the result is Prefab_10; gaps are
    // not filled.
    return NextNumberedId(_prefabObjectModels, "Prefab_", _elsewhere.Prefabs);
}

PrefabObject* PrefabObjectsEditController::ViewOf(const game::PrefabObjectModel& model) const
{
    const auto view = _views.find(&model);
    return view == _views.end() ? nullptr : view->second.Get();
}

std::vector<PrefabObject*> PrefabObjectsEditController::Objects() const
{
    std::vector<PrefabObject*> objects;
    for (const engine::Ref<PrefabObject>& object : _objects)
        if (object)
            objects.push_back(object.Get());
    return objects;
}

} // namespace editor
