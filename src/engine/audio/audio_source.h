#pragma once

#include "engine/audio/audio_system.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time from a node, and falls silent when the node is switched off or destroyed. To fade it, tween
/// its volume.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float Volume() const { return _settings.volume; }
    void SetVolume(float volume);

    bool IsLooping() const { return _settings.loop; }
    void SetLoop(bool loop);

    /// Null for the master group.
    void SetGroup(const AudioMixerGroup* group);

    /// Makes it sound from where its node is: fully within `minDistance` of the listener, not at all past
    /// `maxDistance`.
    void SetRange(float minDistance, float maxDistance);

    /// Whether it plays each time its node is switched on.
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    /// From the start of the clip. Does nothing without a clip, or while the node is off.
    void Play(float delaySeconds = 0);
    void Stop();
    bool IsPlaying() const { return _playback && _playback->IsPlaying(); }

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void LateUpdate() override { Apply(); }
    void Apply();

    std::shared_ptr<const AudioClip> _clip;
    SoundSettings _settings;
    bool _playOnAwake = false;
    std::shared_ptr<Playback> _playback;
};

} // namespace engine
