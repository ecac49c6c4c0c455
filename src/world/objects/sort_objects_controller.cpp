/*
 * Places sorted objects, ready-made templates and sounds, and keeps track of what was placed by
 * the address of its model. That address is the key for finding, removing and replacing, so a
 * model must stay where it is while its entry exists. Containers have to be set before anything is
 * placed. Sorted objects also need the holder from Keep first and wait for their sprite, while
 * templates and sounds are placed at once and go untracked without a holder.
 */
#include "world/objects/sort_objects_controller.h"

#include "core/sound/sound_component.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "model/world/world_objects.h"
#include "world/ground/geom_utils.h"
#include "world/objects/world_object.h"
#include "world/scene/assets_controller.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/map_config.h"
#include "world/scene/world_object_controller.h"

namespace game {
namespace {

// Null can mean two things: the model has no entry, or its entry holds an empty reference.
template <class Model>
Node* FindView(const std::unordered_map<const Model*, Ref<Node>>& views, const Model& model)
{
    const auto view = views.find(&model);
    return view == views.end() ? nullptr : view->second.Get();
}

/// Destroys the node placed for the model, and forgets it.
template <class Model>
void RemoveView(std::unordered_map<const Model*, Ref<Node>>& views, const Model& model)
{
    const auto view = views.find(&model);
    if (view == views.end())
        return;
    // An empty reference has nothing to destroy, but its entry is erased all the same.
    if (view->second)
        view->second->Destroy();
    views.erase(view);
}

} // namespace

SortObjectsController::SortObjectsController(const WorldObjectController& templates, const WorldSprites& sprites,
                                             const MapConfig& map)
    : _templates(templates), _source(sprites), _map(map)
{
}

void SortObjectsController::SetContainers(Node& underObjectsContainer, Node& sortObjectsContainer,
                                          Node& aboveObjectsContainer, Node& underWaterObjectsContainer)
{
    _underObjectsContainer = underObjectsContainer;
    _sortObjectsContainer = sortObjectsContainer;
    _aboveObjectsContainer = aboveObjectsContainer;
    _underWaterObjectsContainer = underWaterObjectsContainer;
}

void SortObjectsController::Keep(KeptWorld::SortObjects& objects)
{
    // Placing, finding and removing use this pointer unchecked; only Dispose allows for its being
    // null.
    _kept = &objects;
}

float SortObjectsController::DepthOf(const SortObjectModel& model)
{
    // A y of 300 with a ZScale of 2 gives 150. WorldObject::Move divides by the same rule, so an
    // object keeps its depth order when it is moved later.
    if (model.ZScale > 0)
        return model.Position.y / model.ZScale;
    Log::Warning("sorted object {} has a ZScale of {}, which reads as 1", model.ID, model.ZScale);
    return model.Position.y;
}

Task<> SortObjectsController::ApplyObject(std::shared_ptr<const SortObjectModel> model)
{
    Vec3 position{model->Position, 0};
    Vec3 scale{model->Scale, 0};
    const Vec2 index = GeomUtils::CalcTileIndex(position);

    const auto kind = [&]() -> std::optional<std::pair<WORLD_OBJECT, Node*>> {
        switch (model->ObjectType) {
        case OBJECT_TYPE::UNDER: return std::pair(WORLD_OBJECT::UnderObject, _underObjectsContainer.Get());
        case OBJECT_TYPE::SORT:
            position.z = DepthOf(*model);
            // The blocks of a long object differ in local depth, and the z scale of 0 used for the
            // other kinds would flatten them all onto one depth.
            if (model->BrushSide != BrushSide::CENTER)
                scale.z = 1;
            return std::pair(model->BrushSide == BrushSide::CENTER ? WORLD_OBJECT::SortObject
                                                                   : WORLD_OBJECT::LongSortObject,
                             _sortObjectsContainer.Get());
        case OBJECT_TYPE::ABOVE: return std::pair(WORLD_OBJECT::AboveObject, _aboveObjectsContainer.Get());
        case OBJECT_TYPE::UNDER_WATER:
            return std::pair(WORLD_OBJECT::UnderWaterObject, _underWaterObjectsContainer.Get());
        default: return std::nullopt;
        }
    }();
    // A type that has no layer here is skipped without an error, before any node is made.
    if (!kind)
        co_return;

    auto& object = _templates.InstantiatePrefab<WorldObject>(kind->first, *kind->second);
    Node& node = object.GetNode();
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
    object.SetRotate(model->Rotate);
    object.Init(model);

    engine::SpritePtr sprite;
    // The node exists before the wait for the sprite, so a failure has to destroy it. The tables
    // are filled only further down and need no undoing.
    try {
        sprite = co_await GetSprite(model->Name);
    } catch (...) {
        node.Destroy();
        throw;
    }
    // The node may have been doomed during the wait; it then gets no picture and enters no table.
    if (!node.IsDoomed()) {
        object.SetName(model->Name);
        if (model->BrushSide == BrushSide::CENTER) {
            object.UpdateView(sprite);
            if (model->IsCastShadow)
                node.SetLocalEulerAngles({-30, 0, 0});
        } else if (sprite) {
            // The picture is cut into child nodes instead of going to a renderer. With a null
            // sprite no blocks are made, yet the object is still filed.
            _sortObjectController.UpdateView(node, *sprite, model->BrushSide, false);
            object.SetFlip(model->RotateX);
        }
        _kept->Objects.emplace_back(object);
        // Comes after the view is set, because with IgnorePivot the tile is worked out from the
        // bounds of the picture. The returned tile, which may differ from `index`, is the one to
        // file under.
        const Vec2 tile = object.SetIndexSource(index, model->IgnorePivot);
        _kept->ObjectsIndexes[tile].emplace_back(object);
        _kept->Views[model.get()] = object;
    }
}

WorldObject* SortObjectsController::ViewOf(const SortObjectModel& model) const
{
    const auto view = _kept->Views.find(&model);
    return view == _kept->Views.end() ? nullptr : view->second.Get();
}

void SortObjectsController::RemoveObject(const SortObjectModel& model)
{
    const auto view = _kept->Views.find(&model);
    if (view == _kept->Views.end())
        return;
    // A copy, since erasing the entry would destroy the reference it holds.
    const Ref<WorldObject> object = view->second;
    _kept->Views.erase(view);
    if (!object)
        return;
    const auto isIt = [&](const Ref<WorldObject>& each) { return each.Get() == object.Get(); };
    std::erase_if(_kept->Objects, isIt);
    // The list is found through the tile stored in the object, so that value must not change while
    // the object is filed. A list left empty is erased with its tile.
    if (const auto filed = _kept->ObjectsIndexes.find(object->IndexSource()); filed != _kept->ObjectsIndexes.end()) {
        std::erase_if(filed->second, isIt);
        if (filed->second.empty())
            _kept->ObjectsIndexes.erase(filed);
    }
    // Last, because the steps above still read the object.
    object->DestroyNode();
}

Task<> SortObjectsController::ReplaceObject(const SortObjectModel& model,
                                            std::shared_ptr<const SortObjectModel> replacement)
{
    // The old object goes before the new sprite is asked for, so if that fails, neither is in the
    // world.
    RemoveObject(model);
    co_await ApplyObject(std::move(replacement));
}

// Takes the name by value, so that it belongs to the coroutine and outlasts the wait.
Task<engine::SpritePtr> SortObjectsController::GetSprite(std::string spriteName)
{
    if (const auto cached = _sprites.find(spriteName); cached != _sprites.end())
        co_return cached->second;
    engine::SpritePtr sprite = co_await _source.GetSpriteAsset(spriteName);
    if (!sprite)
        sprite = _map.EmptySprite();
    _sprites[spriteName] = sprite;
    co_return sprite;
}

void SortObjectsController::Dispose()
{
    // Empties the cache and the tables; no node is destroyed here.
    _sprites.clear();
    if (!_kept)
        return;
    _kept->Objects.clear();
    _kept->ObjectsIndexes.clear();
    _kept->Views.clear();
}

void PrefabObjectsController::SetContainers(Node& prefabObjectsContainer)
{
    _prefabObjectsContainer = prefabObjectsContainer;
}

void PrefabObjectsController::ApplyObject(const PrefabObjectModel& model)
{
    Node& node = engine::Instantiate(model.PrefabName, *_prefabObjectsContainer);
    // The depth comes straight from the model and is not derived from y as for sorted objects.
    node.SetLocalPosition({model.Position, model.ZPosition});
    if (_kept)
        _kept->Prefabs[&model] = node;
}

Node* PrefabObjectsController::ViewOf(const PrefabObjectModel& model) const
{
    return _kept ? FindView(_kept->Prefabs, model) : nullptr;
}

void PrefabObjectsController::RemoveObject(const PrefabObjectModel& model)
{
    if (_kept)
        RemoveView(_kept->Prefabs, model);
}

void PrefabObjectsController::ReplaceObject(const PrefabObjectModel& model, const PrefabObjectModel& replacement)
{
    // Removal must come first: if both arguments are the same model, they share one key, and the
    // reverse order would destroy the node just placed.
    RemoveObject(model);
    ApplyObject(replacement);
}

SoundBuildController::SoundBuildController(const WorldObjectController& templates) : _templates(templates) {}

void SoundBuildController::SetContainer(Node& soundContainer)
{
    _soundContainer = soundContainer;
}

void SoundBuildController::ApplySound(const SoundModel& soundModel)
{
    auto& sound = _templates.InstantiatePrefab<SoundComponent>(WORLD_OBJECT::SoundComponent, *_soundContainer);
    sound.Init(soundModel);
    // Files the node rather than the component, so that sounds can use the same lookup and removal
    // helpers as templates.
    if (_kept)
        _kept->Sounds[&soundModel] = sound.GetNode();
}

Node* SoundBuildController::ViewOf(const SoundModel& soundModel) const
{
    return _kept ? FindView(_kept->Sounds, soundModel) : nullptr;
}

void SoundBuildController::RemoveSound(const SoundModel& soundModel)
{
    if (_kept)
        RemoveView(_kept->Sounds, soundModel);
}

void SoundBuildController::ReplaceSound(const SoundModel& soundModel, const SoundModel& replacement)
{
    // Removed first for the same reason as with templates: a shared key would otherwise lead to
    // the new node.
    RemoveSound(soundModel);
    ApplySound(replacement);
}

} // namespace game
