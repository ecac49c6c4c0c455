/*
 * Sets up a node's audio source from its description in the world's data. Clip and mixer group
 * come from `SoundManager`, yet the source plays by itself, outside the manager's list, so
 * `StopAllSounds` does not reach it.
 */
#include "core/sound/sound_component.h"

#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "model/world/world_objects.h"

namespace game {
namespace {

/// Ambience that stays behind the music and the effects.
constexpr float Volume = 0.1f;

AudioClipType ClipOf(std::string_view name)
{
    // The data may give a clip by number or by name; a name that the enum lacks becomes `None`.
    if (const auto number = engine::ParseNumber<int>(name))
        return static_cast<AudioClipType>(*number);
    return engine::ParseEnum<AudioClipType>(name).value_or(AudioClipType::None);
}

} // namespace

REGISTER_COMPONENT(SoundComponent);

void SoundComponent::Init(const SoundModel& soundModel)
{
    engine::Node& node = GetNode();
    node.SetLocalPosition({soundModel.Position, 0});
    _audioSource = node.Require<engine::AudioSource>();

    _audioSource->SetVolume(Volume);
    _audioSource->SetLoop(soundModel.Loop);
    _audioSource->SetPlayOnAwake(soundModel.PlayOnAwake);
    _audioSource->SetRange(soundModel.MinMaxDistance.x, soundModel.MinMaxDistance.y);
    _audioSource->SetGroup(SoundManager::GetAudioMixer(soundModel.MixerType));
    // Looked up once, here, so `SoundManager::LoadSources` must have run before.
    _audioSource->SetClip(SoundManager::GetClip(ClipOf(soundModel.AudioClip)));
    if (soundModel.PlayOnAwake)
        _audioSource->Play();
}

} // namespace game
