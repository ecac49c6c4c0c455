#pragma once

#include "core/base_controller.h"
#include "engine/render/sprite.h"
#include "world/scene/kept_world.h"
#include "world/scene/sort_object_controller.h"

#include <map>
#include <memory>

namespace game {

class WorldController;
struct PrefabObjectModel;
struct SortObjectModel;
struct SoundModel;

/// Places the sprite objects of the world description in their depth layer (under, sorted among, above the rest, or
/// under water) and files each under the tile it stands on, so that the lock zones find what stands on a tile.
class SortObjectsController final : public BaseController {
public:
    explicit SortObjectsController(WorldController& worldController);

    void SetContainers(Node& underObjectsContainer, Node& sortObjectsContainer, Node& aboveObjectsContainer,
                       Node& underWaterObjectsContainer);
    /// The objects live in the world's holder.
    void Keep(KeptWorld::SortObjects& objects);

    /// Places one object. Throws when it cannot be made, leaving nothing of it behind.
    Task<> ApplyObject(std::shared_ptr<const SortObjectModel> sortObjectModel);
    /// A sprite of the packs, or else the map's empty sprite, asked for once per showing.
    Task<engine::SpritePtr> GetSprite(std::string spriteName);

    const std::vector<Ref<WorldObject>>& Objects() const { return _kept->Objects; }
    const ByTile<std::vector<Ref<WorldObject>>>& ObjectsIndexes() const { return _kept->ObjectsIndexes; }

    void Dispose();

private:
    /// The depth of an object sorted by its y. A scale of 0 or less would put it out of sight, and reads as 1.
    static float DepthOf(const SortObjectModel& model);

    WorldController& _worldController;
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
    /// Throws for a template that is not there.
    void ApplyObject(const PrefabObjectModel& prefabObjectModel);
    const std::vector<Ref<Node>>& Objects() const { return _objects; }
    void Dispose() { _objects.clear(); }

private:
    Ref<Node> _prefabObjectsContainer;
    std::vector<Ref<Node>> _objects;
};

/// Places the sounds that come from places in the world.
class SoundBuildController final {
public:
    explicit SoundBuildController(WorldController& worldController);

    void SetContainer(Node& soundContainer);
    void ApplySound(const SoundModel& soundModel);

private:
    WorldController& _worldController;
    Ref<Node> _soundContainer;
};

} // namespace game
