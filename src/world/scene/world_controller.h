#pragma once

#include "gui/base_viewer_controller.h"
#include "world/atmosphere/global_effect_system.h"
#include "world/atmosphere/weather_controller.h"
#include "world/camera/world_camera_controller.h"
#include "world/camera/world_input_controller.h"
#include "world/characters/characters_controller.h"
#include "world/constructions/key_object_controller.h"
#include "world/constructions/world_object_animation_controller.h"
#include "world/ground/tile_brushes.h"
#include "world/scene/disappearance_controller.h"
#include "world/scene/map_config.h"
#include "world/scene/map_controller.h"
#include "world/scene/map_vfx_controller.h"
#include "world/scene/world_events.h"
#include "world/scene/world_layers.h"

#include <memory>
#include <vector>

namespace game {

class BuildWorldController;
class ExpansionAssetController;
class WorldObjectController;
class WorldProgress;
struct AnimationPresetModel;
struct WorldModel;

/// The scene of the resort. Showing it makes the layer controllers and builds the world into the kept holder, or
/// restores the holder's world; then it starts the camera, the map and the input, plays the world's music and ends
/// the loading screen. Hiding it keeps the world for the next showing.
class WorldController final : public BaseViewerController {
public:
    static void Describe(Fields<WorldController>& fields);

    WorldController();
    ~WorldController() override;

    /// Raised each time the world has been built or restored and has started.
    static Signal<>& WorldLoaded() { return Hub().Get<WorldEvents>().WorldLoaded; }

    Task<> Show() override;
    Task<> Hide() override;

    /// Takes the world down altogether, so that its next showing builds it anew.
    void Destroy();

    /// Makes the next build a full first one, with the camera's start position and the start packs.
    static void MarkNextBuildAsFirst();

    /// The world scene on screen, or null.
    static WorldController* Shown();

    const game::MapConfig& MapConfig() const { return _config; }
    game::WorldObjectController& WorldObjectController() const { return *_worldObject; }
    game::BuildWorldController& BuildWorldController() const { return *_buildWorldController; }
    /// The layers of the world, from the scene's showing on.
    WorldLayers& Layers() const { return *_layers; }

    game::ExpansionAssetController& ExpansionAssetController() const { return *_expansionAssetController; }
    game::SortObjectsController& SortObjectsController() const { return _layers->SortObjectsController(); }
    game::PrefabObjectsController& PrefabObjectsController() const { return _layers->PrefabObjectsController(); }
    game::TileController& TileController() const { return _layers->TileController(); }
    game::LightController& LightController() const { return _layers->LightController(); }
    game::DisappearanceObjectController& DisappearanceObjectController() const
    {
        return _layers->DisappearanceObjectController();
    }
    game::LockZoneController& LockZoneController() const { return _layers->LockZoneController(); }
    game::KeyObjectController& KeyObjectController() const { return _layers->KeyObjectController(); }
    game::OptimizationController& OptimizationController() const { return _layers->OptimizationController(); }
    game::PathController& PathController() const { return _layers->PathController(); }
    game::SoundBuildController& SoundBuildController() const { return _layers->SoundBuildController(); }
    game::MapVFXController& MapVFXController() const { return *_mapVFXController; }

    // These three exist from the end of the build until the scene is hidden.
    game::MapController& MapController() { return Require(_mapController); }
    game::WorldCameraController& WorldCameraController() { return Require(_worldCameraController); }
    game::WorldInputController& WorldInputController() { return Require(_worldInputController); }
    game::MapController* FindMapController() const { return _mapController.get(); }
    game::CharactersController& CharactersController() { return _charactersController; }
    /// The weather and the time of day on screen; null while the scene has not started.
    game::WeatherController* WeatherController() const { return _weatherController.get(); }
    game::GlobalEffectSystem* GlobalEffectSystem() const
    {
        return _weatherController ? &_weatherController->GlobalEffectSystem() : nullptr;
    }

private:
    template <class T>
    static T& Require(const std::unique_ptr<T>& controller)
    {
        if (!controller)
            throw std::logic_error("the world scene has not started");
        return *controller;
    }

    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;
    void LateUpdate() override;

    /// Starts the camera, the map logic and the input.
    void Init();
    Task<> AfterWorldBuilt();
    void Clean();

    game::MapConfig _config;
    CharactersConfig _charactersConfig;
    WorldObjectAnimationConfig _worldObjectAnimationConfig;
    GlobalEffectConfig _globalEffectConfig;
    WeatherConfig _weatherConfig;
    MapVFXController::VFXDictionary _vfxDictionary;
    DisappearanceConfig _disappearanceConfig;
    std::vector<std::shared_ptr<WorldEditorBrushConfig>> _brushes;
    Ref<game::WorldObjectController> _worldObject;
    std::unique_ptr<const WorldProgress> _progress;
    std::unique_ptr<game::ExpansionAssetController> _expansionAssetController;
    std::unique_ptr<WorldLayers> _layers;
    std::unique_ptr<game::MapVFXController> _mapVFXController;
    std::unique_ptr<game::BuildWorldController> _buildWorldController;
    std::unique_ptr<game::WorldCameraController> _worldCameraController;

    // The input first, so that the map, which listens to it, goes first.
    std::unique_ptr<game::WorldInputController> _worldInputController;
    std::unique_ptr<game::MapController> _mapController;
    game::CharactersController _charactersController;
    std::unique_ptr<game::WeatherController> _weatherController;
    std::unique_ptr<DisappearanceController> _disappearanceController;

    bool _start = false;
    bool _isHide = true;
    bool _hidden = false;
};

} // namespace game
