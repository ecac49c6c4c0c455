/*
 * Keeps music and ambience in step with the time of day. A change of the global effect reaches the
 * handler, which ignores it if the same clips would go on, and otherwise fades the old sounds out
 * and the new ones in through `SoundManager`. The static choosers also serve callers that need the
 * right clip without a change.
 */
#include "core/sound/brambleford_sound_controller.h"

#include "core/sound/sound_manager.h"
#include "gui/view_manager.h"
#include "model/state/user_data.h"

namespace game {
namespace {

constexpr float CrossFadeSeconds = 5;

bool IsDaylight(GlobalEffectType effect)
{
    return effect == GlobalEffectType::Day || effect == GlobalEffectType::Duskfall;
}

} // namespace

BramblefordSoundController::BramblefordSoundController()
{
    User().userWorld.GlobalEffectChanged.Connect(this, &BramblefordSoundController::ChangeGlobalEffectHandler);
}

AudioClipType BramblefordSoundController::GetActualMusicClipType()
{
    return GetActualMusicClipType(User().userWorld.globalEffectType);
}

AudioClipType BramblefordSoundController::GetActualMusicClipType(GlobalEffectType effect)
{
    const bool inLevel = Views().CurrentScene() == Scene::Match3;
    // Only Night has clips of its own; every other effect gets those of the day.
    if (effect == GlobalEffectType::Night)
        return inLevel ? AudioClipType::night_match : AudioClipType::night_meta;
    return inLevel ? AudioClipType::day_match : AudioClipType::day_meta;
}

AudioClipType BramblefordSoundController::GetActualAmbientClipType()
{
    return GetActualAmbientClipType(User().userWorld.globalEffectType);
}

AudioClipType BramblefordSoundController::GetActualAmbientClipType(GlobalEffectType effect)
{
    return effect == GlobalEffectType::Night ? AudioClipType::night_meta_ambient : AudioClipType::day_meta_ambient;
}

void BramblefordSoundController::ChangeGlobalEffectHandler(GlobalEffectType effect)
{
    // Day to Duskfall returns here, since both use the day's clips, and the stored effect stays
    // Day; Night after that passes and cross-fades.
    const bool stillNight = effect == GlobalEffectType::Night && _currentGlobalEffectType == effect;
    if (stillNight || (IsDaylight(effect) && IsDaylight(_currentGlobalEffectType)))
        return;
    _currentGlobalEffectType = effect;

    SoundManager::FadeOutAndStopSoundByType(AudioMixerType::Music, CrossFadeSeconds);
    // Ambience plays in the Sound group together with the effects, so it is stopped by clip: by
    // type, the oldest effect could be faded in its place.
    SoundManager::FadeOutAndStopSound(AudioClipType::day_meta_ambient, CrossFadeSeconds);
    SoundManager::FadeOutAndStopSound(AudioClipType::night_meta_ambient, CrossFadeSeconds);
    // Comes after the fade-outs, which take the old sounds off the manager's list; a clip still
    // listed there would be faded up again rather than started afresh.
    SoundManager::FadeInAndPlaySound(GetActualMusicClipType(effect), AudioMixerType::Music, true, CrossFadeSeconds);
    SoundManager::FadeInAndPlaySound(GetActualAmbientClipType(effect), AudioMixerType::Sound, true, CrossFadeSeconds,
                                     AmbientVolume);
}

} // namespace game
