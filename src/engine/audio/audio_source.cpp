/*
 * Steers one playback at a time from a component of a node. The setters change the component's own
 * settings, which outlast any playback, and Apply copies them whole into the one that is playing.
 * LateUpdate calls Apply too, so a placed sound follows its node as it moves.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/asset_codecs.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields)
{
    fields.Add("clip", &AudioSource::_clip);
    fields.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    fields.Property("loop", &AudioSource::IsLooping, &AudioSource::SetLoop);
    fields.Add("playOnAwake", &AudioSource::_playOnAwake);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip)
{
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _settings.volume = volume;
    Apply();
}

void AudioSource::SetLoop(bool loop)
{
    _settings.loop = loop;
    Apply();
}

void AudioSource::SetGroup(const AudioMixerGroup* group)
{
    _settings.group = group;
    Apply();
}

void AudioSource::SetRange(float minDistance, float maxDistance)
{
    _settings.place = {.minDistance = minDistance, .maxDistance = maxDistance};
    Apply();
}

void AudioSource::Play(float delaySeconds)
{
    Stop();
    if (_clip && IsLive())
        _playback = AudioSystem::Current().Play(_clip, _settings, delaySeconds);
    // The settings passed to Play may hold an old position, as Apply refreshes it only during a
    // playback. The sound begins in a later Update, so this still comes in time.
    Apply();
}

void AudioSource::Stop()
{
    // One that has run out is left alone, so that the device can play its last moments.
    if (IsPlaying())
        _playback->Stop();
    _playback.reset();
}

void AudioSource::OnEnabled()
{
    if (_playOnAwake)
        Play();
}

void AudioSource::Apply()
{
    if (!IsPlaying())
        return;
    if (_settings.place)
        _settings.place->position = GetNode().Position();
    _playback->settings = _settings;
}

} // namespace engine
