#pragma once

#include "world/atmosphere/light_controller.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/optimization_controller.h"
#include "world/ground/tile_controller.h"
#include "world/objects/sort_objects_controller.h"
#include "world/paths/path_controller.h"
#include "world/scene/disappearance_object_controller.h"
#include "world/zones/lock_zone_controller.h"

namespace game {

class DontDestroyWorldController;
class IResourceManager;
class MapConfig;
class WorldObjectController;
class WorldProgress;
class WorldSprites;
struct AnimationPresetModel;
struct WorldModel;

/// The layer controllers of the world, each given what it truly needs of the others. What they share comes in its
/// context: the document they show, the progress they show it at, the table of templates and the sources of sprites.
/// The game scene makes them on each showing; a test or the editor makes them, and builds the world with them, with no
/// game scene, hub or save.
class WorldLayers final {
public:
    struct Context {
        const WorldModel& document;
        const WorldProgress& progress;
        const WorldObjectController& templates;
        /// The sprites of the ground and of the clouds over locked zones.
        const IResourceManager& resources;
        /// The sprites of decorations and building parts.
        const WorldSprites& sprites;
        const AnimationPresetModel& presets;
        const MapConfig& map;
        TileController::Brushes brushes;
    };

    explicit WorldLayers(Context context);
    WorldLayers(const WorldLayers&) = delete;
    WorldLayers& operator=(const WorldLayers&) = delete;

    const WorldModel& Document() const { return _document; }
    const WorldProgress& Progress() const { return _progress; }
    const game::WorldObjectController& WorldObjectController() const { return _templates; }
    const game::MapConfig& MapConfig() const { return _map; }

    game::OptimizationController& OptimizationController() { return _optimization; }
    game::TileController& TileController() { return _tiles; }
    game::SortObjectsController& SortObjectsController() { return _sortObjects; }
    game::PrefabObjectsController& PrefabObjectsController() { return _prefabs; }
    game::SoundBuildController& SoundBuildController() { return _sounds; }
    game::LightController& LightController() { return _lights; }
    game::DisappearanceObjectController& DisappearanceObjectController() { return _roofs; }
    game::KeyObjectController& KeyObjectController() { return _keyObjects; }
    game::LockZoneController& LockZoneController() { return _lockZones; }
    game::PathController& PathController() { return _paths; }

    /// Hands each layer its part of the holder's collections, and its container.
    void Keep(DontDestroyWorldController& holder);
    /// Lets go of what the layers hold of a world that is taken down altogether.
    void Dispose();

private:
    const WorldModel& _document;
    const WorldProgress& _progress;
    const game::WorldObjectController& _templates;
    const game::MapConfig& _map;
    game::OptimizationController _optimization;
    game::TileController _tiles;
    game::SortObjectsController _sortObjects;
    game::PrefabObjectsController _prefabs;
    game::SoundBuildController _sounds;
    game::LightController _lights;
    game::DisappearanceObjectController _roofs;
    game::KeyObjectController _keyObjects;
    game::LockZoneController _lockZones;
    game::PathController _paths;
};

} // namespace game
