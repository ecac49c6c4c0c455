/*
 * Turns the sprite, prefab and sound entries of the world description into nodes under containers
 * that must be set beforehand. For a sprite object, ApplyObject picks kind and container from the
 * model, makes the node, waits for the sprite, and then dresses the node and files it in the kept
 * lists, so Keep has to come first. Sprites are remembered by name until Dispose. Prefabs and
 * sounds are placed at once, without waiting.
 */
#include "world/scene/sort_objects_controller.h"

#include "core/sound/sound_component.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "model/world/world_objects.h"
#include "world/scene/assets_controller.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/geom_utils.h"
#include "world/scene/map_config.h"
#include "world/scene/world_controller.h"
#include "world/scene/world_object.h"
#include "world/scene/world_object_controller.h"

namespace game {

SortObjectsController::SortObjectsController(WorldController& worldController) : _worldController(worldController) {}

void SortObjectsController::SetContainers(Node& underObjectsContainer, Node& sortObjectsContainer,
                                          Node& aboveObjectsContainer, Node& underWaterObjectsContainer)
{
    _underObjectsContainer = underObjectsContainer;
    _sortObjectsContainer = sortObjectsContainer;
    _aboveObjectsContainer = aboveObjectsContainer;
    _underWaterObjectsContainer = underWaterObjectsContainer;
}

// Stores the address alone, so the lists must outlive their use here.
void SortObjectsController::Keep(KeptWorld::SortObjects& objects)
{
    _kept = &objects;
}

// A y of 300 with a ZScale of 2 gives a depth of 150; with a ZScale of 0 the division is skipped
// and the depth stays 300.
float SortObjectsController::DepthOf(const SortObjectModel& model)
{
    if (model.ZScale > 0)
        return model.Position.y / model.ZScale;
    Log::Warning("sorted object {} has a ZScale of {}, which reads as 1", model.ID, model.ZScale);
    return model.Position.y;
}

Task<> SortObjectsController::ApplyObject(std::shared_ptr<const SortObjectModel> model)
{
    Vec3 position{model->Position, 0};
    Vec3 scale{model->Scale, 0};
    // Computed while z is still 0, before a sorted object gets its depth.
    const Vec2 index = GeomUtils::CalcTileIndex(position);

    const auto kind = [&]() -> std::optional<std::pair<WORLD_OBJECT, Node*>> {
        switch (model->ObjectType) {
        case OBJECT_TYPE::UNDER: return std::pair(WORLD_OBJECT::UnderObject, _underObjectsContainer.Get());
        case OBJECT_TYPE::SORT:
            position.z = DepthOf(*model);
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
    // A type without a layer leaves before any node is made.
    if (!kind)
        co_return;

    auto& object = _worldController.WorldObjectController().InstantiatePrefab<WorldObject>(kind->first, *kind->second);
    Node& node = object.GetNode();
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
    object.SetRotate(model->Rotate);
    object.Init(model);

    engine::SpritePtr sprite;
    // The node already stands in its container during the wait, so a failed sprite has to take it
    // down again before the caller gets the error.
    try {
        sprite = co_await GetSprite(model->Name);
    } catch (...) {
        node.Destroy();
        throw;
    }
    // The node may have been doomed during the wait; it is then neither dressed nor filed, and
    // this counts as no error.
    if (!node.IsDoomed()) {
        object.SetName(model->Name);
        if (model->BrushSide == BrushSide::CENTER) {
            object.updateView(sprite, false);
            if (model->IsCastShadow)
                node.SetLocalEulerAngles({-30, 0, 0});
        } else if (sprite) {
            _sortObjectController.UpdateView(node, *sprite, model->BrushSide, false);
            object.SetFlip(model->RotateX);
        }
        _kept->Objects.emplace_back(object);
        // The key is the tile that SetIndexSource answers, which need not be the index passed in,
        // so look objects up by that one.
        const Vec2 tile = object.SetIndexSource(index, model->IgnorePivot);
        _kept->ObjectsIndexes[tile].emplace_back(object);
    }
}

// The name is taken by value because it is needed again after the wait, when a caller's string
// could be gone.
Task<engine::SpritePtr> SortObjectsController::GetSprite(std::string spriteName)
{
    if (const auto cached = _sprites.find(spriteName); cached != _sprites.end())
        co_return cached->second;
    engine::SpritePtr sprite = co_await _worldController.ExpansionAssetController().GetSpriteAsset(spriteName);
    if (!sprite)
        sprite = _worldController.MapConfig().EmptySprite();
    // The empty sprite is stored as well, so a name that the packs lack is not asked for again.
    _sprites[spriteName] = sprite;
    co_return sprite;
}

// Empties the lists without destroying nodes. The sprites are dropped even when Keep was never
// called.
void SortObjectsController::Dispose()
{
    _sprites.clear();
    if (!_kept)
        return;
    _kept->Objects.clear();
    _kept->ObjectsIndexes.clear();
}

void PrefabObjectsController::SetContainers(Node& prefabObjectsContainer)
{
    _prefabObjectsContainer = prefabObjectsContainer;
}

// The depth comes from the model's own ZPosition and is not derived from y as for sorted objects.
void PrefabObjectsController::ApplyObject(const PrefabObjectModel& model)
{
    Node& node = engine::Instantiate(model.PrefabName, *_prefabObjectsContainer);
    node.SetLocalPosition({model.Position, model.ZPosition});
    _objects.emplace_back(node);
}

SoundBuildController::SoundBuildController(WorldController& worldController) : _worldController(worldController) {}

void SoundBuildController::SetContainer(Node& soundContainer)
{
    _soundContainer = soundContainer;
}

// The new component is not recorded here; it is reached through its container.
void SoundBuildController::ApplySound(const SoundModel& soundModel)
{
    _worldController.WorldObjectController()
        .InstantiatePrefab<SoundComponent>(WORLD_OBJECT::SoundComponent, *_soundContainer)
        .Init(soundModel);
}

} // namespace game
