/*
 * Runs one showing of the world scene, from build to teardown. Show makes the layers and the build
 * controller and awaits the build; AfterWorldBuilt then runs Init, raises the loaded event and,
 * after a short delay, starts the music and ends the loading. The frame updates do nothing until
 * Init has set _start. Hide stops everything and, depending on _isHide, either hides the holder
 * for a later showing or destroys it. Many controllers take references to ones made before them,
 * so the order of creation matters.
 */
#include "world/scene/world_controller.h"

#include "core/camera_manager.h"
#include "core/dispatch/event_aggregator.h"
#include "core/sound/brambleford_sound_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/json/fields.h"
#include "engine/render/batch/sprite_batch.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "gui/loader/loader_controller.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/state/user_data.h"
#include "model/world/animation_preset_model.h"
#include "model/world/world_model.h"
#include "world/atmosphere/light_controller.h"
#include "world/atmosphere/water_controller.h"
#include "world/constructions/map_upgrade_controller.h"
#include "world/constructions/optimization_controller.h"
#include "world/constructions/visual_upgrade_controller.h"
#include "world/ground/geom_utils.h"
#include "world/ground/tile_controller.h"
#include "world/objects/sort_objects_controller.h"
#include "world/paths/path_controller.h"
#include "world/scene/assets_controller.h"
#include "world/scene/build_world_controller.h"
#include "world/scene/disappearance_object_controller.h"
#include "world/scene/dont_destroy_world_controller.h"
#include "world/scene/map_controller.h"
#include "world/scene/world_object_controller.h"
#include "world/scene/world_progress.h"
#include "world/zones/lock_zone_controller.h"

namespace game {
namespace {

/// Between the world's start and its music.
constexpr double MusicDelaySeconds = 0.1;

/// The holder that the last build made or found, for those who outlive the scene.
Ref<DontDestroyWorldController>& Holder()
{
    static Ref<DontDestroyWorldController> holder;
    return holder;
}

/// Runs one step of the world's start, so that a failing one leaves the others, and the end of the loading, to run.
void Step(std::string_view name, const auto& step)
{
    // Catches what derives from std::exception; anything else passes through and ends the start.
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("world start, {}: {}", name, error.what());
    }
}

} // namespace

REGISTER_COMPONENT(WorldController);

void WorldController::Describe(Fields<WorldController>& fields)
{
    fields.Add("config", &WorldController::_config);
    fields.Add("brushes", &WorldController::_brushes);
    fields.Add("worldObjectAnimationConfig", &WorldController::_worldObjectAnimationConfig);
    fields.Add("globalEffectConfig", &WorldController::_globalEffectConfig);
    fields.Add("weatherConfig", &WorldController::_weatherConfig);
    fields.Add("vfxDictionary", &WorldController::_vfxDictionary);
    fields.Add("disappearanceConfig", &WorldController::_disappearanceConfig);
    fields.Add("charactersConfig", &WorldController::_charactersConfig);
}

WorldController::WorldController() = default;
WorldController::~WorldController() = default;

// Show relies on this: it dereferences _worldObject and hands the brushes on to the layers.
void WorldController::OnCreated()
{
    _worldObject = GetNode().Require<game::WorldObjectController>();
    for (const auto& brush : _brushes)
        brush->Init();
    EventAggregator::RegisterInject(_config);
}

Task<> WorldController::Show()
{
    Camera& mainCamera = Hub().CameraManager().MainCamera();
    GeomUtils::init(&mainCamera);
    _progress = std::make_unique<PlayerProgress>(User().userWorld);
    // Looked up before the build controller exists, since that one makes a holder when it finds
    // none, and the asset controller has to know whether a world was kept.
    const game::DontDestroyWorldController* kept = BuildWorldController::FindKeptHolder(GetNode());
    _expansionAssetController = std::make_unique<game::ExpansionAssetController>(!kept);
    // The context is filled from the progress and the asset controller made just above, so both
    // must exist by now.
    _layers = std::make_unique<WorldLayers>(WorldLayers::Context{
        .document = *Config().WorldModel,
        .progress = *_progress,
        .templates = *_worldObject,
        .resources = Resources(),
        .sprites = *_expansionAssetController,
        .presets = *Config().AnimationPresetModel,
        .map = _config,
        .brushes = TileController::Brushes(_brushes.begin(), _brushes.end()),
    });
    _mapVFXController = std::make_unique<game::MapVFXController>(_vfxDictionary);
    _buildWorldController = std::make_unique<game::BuildWorldController>(*_layers, _config, GetNode(), mainCamera);
    // Remembered outside the scene, so that MarkNextBuildAsFirst can reach the holder without a
    // controller.
    Holder() = _buildWorldController->DontDestroyWorldController();
    // A scene without water, or tiles without a sprite batch, simply goes without this link.
    if (auto* water = GetNode().GetInChildren<WaterController>())
        if (auto* ground = _buildWorldController->Container("Tiles").Get<engine::SpriteBatch>())
            water->SetGround(*ground);
    _mapVFXController->Keep(_buildWorldController->DontDestroyWorldController());
    _worldCameraController = std::make_unique<game::WorldCameraController>(_config);
    _layers->OptimizationController().Follow(mainCamera, _worldCameraController->Moving);

    // Read before and after the build. Still true afterwards means the end of the build is yet to
    // be signalled, so the rest waits for WorldBuilt. If it was false from the start, or has
    // turned false during the build, there is no signal to wait for and the rest runs directly.
    const bool firstBuild = _buildWorldController->DontDestroyWorldController().IsFirstBuild();
    co_await _buildWorldController->BuildWorld();
    if (firstBuild && _buildWorldController->DontDestroyWorldController().IsFirstBuild())
        _buildWorldController->WorldBuilt.Connect(this, [this] { AfterWorldBuilt(); });
    else
        AfterWorldBuilt();
}

// Its callers do not await this task, so errors in its steps are logged by Step instead of
// reaching them.
Task<> WorldController::AfterWorldBuilt()
{
    Step("init", [&] { Init(); });
    Step("loaded", [&] { WorldLoaded().Raise(); });
    co_await Delay(MusicDelaySeconds);
    // Hidden during the delay: a world that is gone must neither start its music nor end the
    // loading.
    if (_hidden)
        co_return;

    Step("music", [&] {
        // The fade applies to the whole music type, so it has to come before the new clip starts.
        SoundManager::FadeOutAndStopSoundByType(AudioMixerType::Music, 0.5f);
        SoundManager::Play(BramblefordSoundController::GetActualMusicClipType(),
                           {.audioMixerType = AudioMixerType::Music, .loop = true});
        SoundManager::Play(BramblefordSoundController::GetActualAmbientClipType(), {.loop = true});
    });
    Hub().LoaderController().EndLoad(Scene::World);
}

// The map and its input need each other, so they are joined in two stages: the map controller is
// made first, the input controller takes it, and the map's own Init then gets the input model.
void WorldController::Init()
{
    game::WorldCameraController& camera = *_worldCameraController;
    camera.LockCamera(CameraMoveState::UNLOCK);
    _mapController = std::make_unique<game::MapController>(_worldObjectAnimationConfig, camera);
    _worldInputController = std::make_unique<game::WorldInputController>(_config, *_mapController);
    _worldInputController->InitCameraComponents(camera.CameraZoom(), camera.CameraMove());
    _worldInputController->EnableUserInput(true);
    _mapController->Init(this, _worldInputController->InputWorldModel());
    // A step of its own within the init step: if the characters fail, the weather, the
    // disappearance and the frame updates still start.
    Step("characters", [&] {
        _charactersController.Init(_layers->PathController(), _charactersConfig,
                                   _buildWorldController->CharactersContainer(),
                                   _buildWorldController->DontDestroyWorldController().Kept().characters);
    });
    const CameraManager& cameras = Hub().CameraManager();
    _weatherController = std::make_unique<game::WeatherController>(
        _weatherConfig, _globalEffectConfig, _layers->LightController(), cameras.MainCamera(), cameras.LightCamera(),
        _buildWorldController->Container("Global Effects"));
    _disappearanceController = std::make_unique<DisappearanceController>(_disappearanceConfig, camera, *_mapController,
                                                                         _layers->DisappearanceObjectController());
    StartRoutine(_layers->OptimizationController().StartCheck());
    // Set last, because Update uses the input and disappearance controllers without a null check.
    // If something above throws, it stays false and the frame updates rest.
    _start = true;
}

void WorldController::Update()
{
    if (!_start)
        return;
    _worldInputController->LocalUpdate();
    _charactersController.LocalUpdate();
    _disappearanceController->LocalUpdate();
    if (_mapController)
        _mapController->MapUpgradeController().LocalUpdate();
    if (_weatherController)
        _weatherController->LocalUpdate();
}

void WorldController::LateUpdate()
{
    if (!_start)
        return;
    // Input goes before the clamp, so that a camera moved past its limits is pulled back within
    // the same frame.
    _worldInputController->LocalUpdateLate();
    // Twice: the second pass settles what the first one's pull-back changed.
    _worldCameraController->ClampCameraMovement();
    _worldCameraController->ClampCameraMovement();
    if (_weatherController)
        _weatherController->LocalLateUpdate();
}

// Needs _start to be false already, as Hide sees to: Update would otherwise dereference the
// disappearance controller that is released here. The map and camera controllers are disposed of
// but stay allocated.
void WorldController::Clean()
{
    Hub().Get<WorldEvents>().Input = nullptr;
    _charactersController.Dispose();
    if (_mapController)
        _mapController->Dispose();
    if (_worldCameraController)
        _worldCameraController->Dispose();
    _weatherController.reset();
    _disappearanceController.reset();
}

// Not a coroutine: all the work is done when it returns, which is why Destroy can drop the task.
// It also copes with a showing that never got as far as Init, through the null checks here and in
// Clean.
Task<> WorldController::Hide()
{
    // Both flags come first: one stops the frame updates, the other ends an AfterWorldBuilt that
    // is still in its delay.
    _start = false;
    _hidden = true;
    // Buildings that rise stand in their final form when the world comes back.
    if (_mapController)
        _mapController->MapUpgradeController().FinishAll();
    Clean();
    if (_buildWorldController) {
        // A build under way stops here; the holder it leaves is replaced by the next showing.
        _buildWorldController->Cancel();
        // Without this, a late signal would call into a controller whose node is being destroyed.
        _buildWorldController->WorldBuilt.Disconnect(this);
        _buildWorldController->Dispose();
        // A hidden world keeps its holder and its layers are not disposed of; otherwise the layers
        // go first and the holder after them.
        if (_isHide) {
            _buildWorldController->DontDestroyWorldController().Hide();
        } else {
            _layers->Dispose();
            _buildWorldController->SelfDestroy();
        }
    }
    DestroyNode();
    return {};
}

void WorldController::Destroy()
{
    // Makes Hide take the branch that destroys the holder, so the next showing builds the world
    // anew.
    _isHide = false;
    Hide();
}

// Static, so it also works while no world is shown; without a holder there is nothing to mark and
// it does nothing.
void WorldController::MarkNextBuildAsFirst()
{
    if (Holder())
        Holder()->SetInit(true);
}

// Null when there is no view manager, so callers have to check the answer.
WorldController* WorldController::Shown()
{
    const auto* views = FindService<ViewManager>();
    return views ? views->GetSceneController<WorldController>() : nullptr;
}

void WorldController::OnDestroyed()
{
    // The aggregator may already be gone when the node is destroyed, so it is looked up before it
    // is cleaned.
    if (FindService<EventAggregator>())
        EventAggregator::ForceClean();
}

} // namespace game
