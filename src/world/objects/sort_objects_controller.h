#pragma once

#include "core/base_controller.h"
#include "engine/render/sprite.h"
#include "world/objects/sort_object_controller.h"
#include "world/scene/kept_world.h"

#include <map>
#include <memory>

namespace game {

class WorldSprites;
class MapConfig;
class WorldObjectController;
struct PrefabObjectModel;
struct SortObjectModel;
struct SoundModel;

/// Places the sprite objects of the world description in their depth layer (under, sorted among, above the rest, or
/// under water) and files each under the tile it stands on, so that the lock zones find what stands on a tile.
class SortObjectsController final : public BaseController {
public:
    /// Makes its objects from `templates`, with the sprites of `sprites`, or else the map's empty sprite.
    SortObjectsController(const WorldObjectController& templates, const WorldSprites& sprites, const MapConfig& map);

    void SetContainers(Node& underObjectsContainer, Node& sortObjectsContainer, Node& aboveObjectsContainer,
                       Node& underWaterObjectsContainer);
    /// The objects live in the world's holder.
    void Keep(KeptWorld::SortObjects& objects);

    /// Places one object. Throws when it cannot be made, leaving nothing of it behind.
    Task<> ApplyObject(std::shared_ptr<const SortObjectModel> sortObjectModel);
    /// Takes the model's object out of the world and out of its tile's list. Nothing for a model without one.
    void RemoveObject(const SortObjectModel& sortObjectModel);
    /// Places `replacement` in place of the model's object, filed under the tile it stands on now.
    Task<> ReplaceObject(const SortObjectModel& sortObjectModel, std::shared_ptr<const SortObjectModel> replacement);
    /// The object of the model, or null.
    WorldObject* ViewOf(const SortObjectModel& sortObjectModel) const;
    /// A sprite of the source, or else the map's empty sprite, asked for once per showing.
    Task<engine::SpritePtr> GetSprite(std::string spriteName);

    const std::vector<Ref<WorldObject>>& Objects() const { return _kept->Objects; }
    const ByTile<std::vector<Ref<WorldObject>>>& ObjectsIndexes() const { return _kept->ObjectsIndexes; }

    void Dispose();

private:
    /// The depth of an object sorted by its y. A scale of 0 or less would put it out of sight, and reads as 1.
    static float DepthOf(const SortObjectModel& model);

    const WorldObjectController& _templates;
    const WorldSprites& _source;
    const MapConfig& _map;
    SortObjectController _sortObjectController;
    Ref<Node> _sortObjectsContainer;
    Ref<Node> _aboveObjectsContainer;
    Ref<Node> _underObjectsContainer;
    Ref<Node> _underWaterObjectsContainer;
    std::map<std::string, engine::SpritePtr, std::less<>> _sprites;
    KeptWorld::SortObjects* _kept = nullptr;
};

/// Places the ready-made templates that the world description names.
class PrefabObjectsController final : public BaseController {
public:
    PrefabObjectsController() = default;

    void SetContainers(Node& prefabObjectsContainer);
    /// The placed templates live in the world's holder.
    void Keep(KeptWorld::Placed& placed) { _kept = &placed; }
    /// Throws for a template that is not there.
    void ApplyObject(const PrefabObjectModel& prefabObjectModel);
    void RemoveObject(const PrefabObjectModel& prefabObjectModel);
    void ReplaceObject(const PrefabObjectModel& prefabObjectModel, const PrefabObjectModel& replacement);
    /// The template placed for the model, or null.
    Node* ViewOf(const PrefabObjectModel& prefabObjectModel) const;

private:
    Ref<Node> _prefabObjectsContainer;
    KeptWorld::Placed* _kept = nullptr;
};

/// Places the sounds that come from places in the world.
class SoundBuildController final {
public:
    explicit SoundBuildController(const WorldObjectController& templates);

    void SetContainer(Node& soundContainer);
    /// The sounds live in the world's holder.
    void Keep(KeptWorld::Placed& placed) { _kept = &placed; }
    void ApplySound(const SoundModel& soundModel);
    void RemoveSound(const SoundModel& soundModel);
    void ReplaceSound(const SoundModel& soundModel, const SoundModel& replacement);
    /// The node of the model's sound, or null.
    Node* ViewOf(const SoundModel& soundModel) const;

private:
    const WorldObjectController& _templates;
    Ref<Node> _soundContainer;
    KeptWorld::Placed* _kept = nullptr;
};

} // namespace game
