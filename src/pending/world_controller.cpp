#include "world/scene/world_controller.h"

#include "core/camera_manager.h"
#include "core/dispatch/event_aggregator.h"
#include "core/sound/brambleford_sound_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/registry.h"
#include "gui/loader/loader_controller.h"

namespace game {

REGISTER_COMPONENT(WorldController);

Task<> WorldController::Show()
{
    Hub().CameraManager().SwitchCamera(Hub().CameraManager().WorldCameraSettings);
    co_await NextFrame();
    WorldLoaded().Raise();

    SoundManager::FadeOutAndStopSoundByType(AudioMixerType::Music);
    SoundManager::Play(BramblefordSoundController::GetActualMusicClipType(),
                       {.audioMixerType = AudioMixerType::Music, .loop = true});
    SoundManager::Play(BramblefordSoundController::GetActualAmbientClipType(), {.loop = true});
    Hub().LoaderController().EndLoad(Scene::World);
}

Task<> WorldController::Hide()
{
    Destroy();
    return {};
}

void WorldController::Destroy()
{
    DestroyNode();
}

void WorldController::MarkNextBuildAsFirst() {}

void WorldController::OnDestroyed()
{
    if (FindService<EventAggregator>())
        EventAggregator::ForceClean();
}

} // namespace game
