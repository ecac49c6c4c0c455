/*
 * Passes the rules' sounds to SoundManager, finding each clip by the sound's enum name.
 */
#include "gamefield/view/screen/field_sound_player.h"

#include "core/sound/sound_manager.h"

namespace game {
namespace {

AudioClipType ClipOf(FieldSound sound)
{
    // There is no fallback: a new FieldSound needs an AudioClipType spelled the same.
    return engine::ParseEnum<AudioClipType>(EnumName(sound)).value();
}

} // namespace

void FieldSoundPlayer::Play(FieldSound sound, int maxSameCount)
{
    SoundManager::Play(ClipOf(sound), {.maxSameClip = maxSameCount});
}

void FieldSoundPlayer::PlayLoop(FieldSound sound, float duration)
{
    SoundManager::PlayLoop(ClipOf(sound), duration);
}

} // namespace game
