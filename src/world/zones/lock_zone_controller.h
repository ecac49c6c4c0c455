#pragma once

#include "core/base_controller.h"
#include "engine/render/sprite.h"
#include "world/scene/kept_world.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class DisappearanceObjectController;
class IResourceManager;
class KeyObjectController;
class LightController;
class LockZoneComponent;
class LockZoneDecor;
class SortObjectsController;
class TileController;
struct LockZoneDecorModel;
struct LockZoneModel;
struct WorldModel;

/// Greys the parts of the world that the story has yet to open, and covers them with clouds: their ground, what
/// stands on it and the buildings they name; cells without ground get a dark veil. Zones may share tiles and objects,
/// which stay grey until the last zone that holds them is open. The zones and those counts live in the world's
/// holder, so that they outlast a level.
class LockZoneController final : public BaseController {
public:
    /// The tint of a cell without ground.
    static constexpr Color VeilColor{0, 0, 0, 0.2f};

    /// Greys the ground, objects, buildings and roofs of those layers and darkens their lights; the clouds are
    /// sprites of `resources`.
    LockZoneController(const WorldModel& world, KeyObjectController& buildings, SortObjectsController& objects,
                       TileController& tiles, DisappearanceObjectController& roofs, const LightController& lights,
                       const IResourceManager& resources);

    void SetContainer(Node& lockZoneContainer);
    /// The zones and their counts of tiles live in the world's holder.
    void Keep(KeptWorld::Zones& zones);
    void ApplyLockZone(std::shared_ptr<LockZoneModel> lockZoneModel);

    /// The first built zone of that id; null for none.
    LockZoneComponent* GetZoneById(std::string_view id) const;
    /// Opens the built zone of that id, or with `isLock` builds it again from the world description. Either does
    /// nothing for an unknown id.
    void UnlockZoneById(std::string_view id, bool isLock);
    /// Records the zone in the player's world, to be written with the next save.
    void StateUnlockZoneById(const std::string& id, bool isLock) const;

    const std::vector<Ref<LockZoneComponent>>& Zones() const { return _kept->Zones; }
    /// How many built zones hold a tile or an object, by its key or id; 0 for none.
    int HoldersOf(const std::string& key) const;

private:
    TileObject* BuildTile(const std::string& key, LockZoneComponent& zone);
    LockZoneDecor& ApplyCloud(const LockZoneDecorModel& lockZoneDecorModel, LockZoneComponent& zone);
    engine::SpritePtr GetSprite(const std::string& spriteName);
    void TintSortedObjects(Vec2 index, std::vector<Ref<WorldObject>>& into) const;
    WorldObject* FindSortObject(std::string_view id) const;
    /// Hides the lights on the tiles that zones hold, and shows again those on tiles that none holds any longer.
    void HideLightsUnderClouds() const;

    const WorldModel& _world;
    KeyObjectController& _buildings;
    SortObjectsController& _objects;
    TileController& _tiles;
    DisappearanceObjectController& _roofs;
    const LightController& _lights;
    const IResourceManager& _resources;
    std::map<std::string, engine::SpritePtr, std::less<>> _sprites;
    KeptWorld::Zones* _kept = nullptr;
    Ref<Node> _lockZoneContainer;
};

} // namespace game
