/*
 * Runs the world scene from showing to teardown. Show makes the camera, waits a frame, lets Init
 * build the map and the input around it, and then announces the world and starts its sounds. The
 * flag `_start` guards the frame updates: it is set at the end of Init and cleared at the start of
 * Clean, so they touch the controllers only in between.
 */
#include "world/scene/world_controller.h"

#include "core/camera_manager.h"
#include "core/dispatch/event_aggregator.h"
#include "core/sound/brambleford_sound_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/json/fields.h"
#include "engine/scene/registry.h"
#include "gui/loader/loader_controller.h"
#include "model/config/system_model.h"
#include "services/updates/expansion_controller.h"
#include "world/scene/input_world_model.h"

namespace game {

REGISTER_COMPONENT(WorldController);

void WorldController::Describe(Fields<WorldController>& fields)
{
    fields.Replaced("config", &WorldController::_config);
    fields.Add("worldObjectAnimationConfig", &WorldController::_worldObjectAnimationConfig);
}

Task<> WorldController::Show()
{
    EventAggregator::RegisterInject(*_config);
    Hub().ExpansionController().SetStartPacks();
    _worldCameraController = std::make_unique<game::WorldCameraController>(_config);
    // Updates that come during this wait do nothing, as `_start` is not set yet.
    co_await NextFrame();
    Init();
    // Raised after Init, so that listeners find the controllers in place.
    WorldLoaded().Raise();

    // Has to come before the new music, which is of the same type and would be faded out with the
    // old.
    SoundManager::FadeOutAndStopSoundByType(AudioMixerType::Music);
    SoundManager::Play(BramblefordSoundController::GetActualMusicClipType(),
                       {.audioMixerType = AudioMixerType::Music, .loop = true});
    SoundManager::Play(BramblefordSoundController::GetActualAmbientClipType(), {.loop = true});
    Hub().LoaderController().EndLoad(Scene::World);
}

// Needs the camera that Show makes. The order is fixed: the input takes the map, and the map's own
// Init takes the input's model, so the map is made first and initialised last.
void WorldController::Init()
{
    game::WorldCameraController& camera = *_worldCameraController;
    camera.LockCamera(CameraMoveState::UNLOCK);
    _mapController = std::make_unique<game::MapController>(_worldObjectAnimationConfig, camera);
    _worldInputController = std::make_unique<game::WorldInputController>(_config, *_mapController);
    _worldInputController->InitCameraComponents(camera.CameraZoom(), camera.CameraMove());
    _worldInputController->EnableUserInput(true);
    _mapController->Init(this, _worldInputController->InputWorldModel());
    _start = true;
}

void WorldController::Update()
{
    if (_start)
        _worldInputController->LocalUpdate();
}

void WorldController::LateUpdate()
{
    if (!_start)
        return;
    // Input may move the camera here, so the clamping comes after it.
    _worldInputController->LocalUpdateLate();
    // Twice: a pull on one edge can move the view past the other.
    _worldCameraController->ClampCameraMovement();
    _worldCameraController->ClampCameraMovement();
}

Task<> WorldController::Hide()
{
    Destroy();
    return {};
}

// May run twice, from Destroy and again from OnDestroyed: resetting an empty pointer does nothing,
// and the input model is just replaced once more.
void WorldController::Clean()
{
    _start = false;
    // A fresh model, so that no input state carries over to the next showing.
    Config().WorldModel->InputWorldModel = std::make_shared<game::InputWorldModel>();
    Config().WorldModel->State = MapState::DEFAULT;
    _mapController.reset();
    _worldInputController.reset();
    // Last, because the map was built with a reference to the camera.
    _worldCameraController.reset();
}

void WorldController::Destroy()
{
    Clean();
    DestroyNode();
}

void WorldController::MarkNextBuildAsFirst() {}

void WorldController::OnDestroyed()
{
    Clean();
    // The node can be destroyed when the aggregator is no longer there, so it is looked up first.
    if (FindService<EventAggregator>())
        EventAggregator::ForceClean();
}

} // namespace game
