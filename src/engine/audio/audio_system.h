#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/ambient.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class AudioDevice;
struct VoiceControls;

/// A volume control over a kind of sound, and over the groups below it.
class AudioMixerGroup {
public:
    /// At or below this a group is silent.
    static constexpr float MutedDecibels = -80;

    AudioMixerGroup(std::string name, const AudioMixerGroup* parent) : _name(std::move(name)), _parent(parent) {}

    const std::string& Name() const { return _name; }
    void SetDecibels(float decibels);

    /// The factor that this group and those above it apply.
    float Gain() const;

private:
    std::string _name;
    const AudioMixerGroup* _parent;
    float _gain = 1;
};

/// Where a sound comes from: it is at full volume within `minDistance` of the listener, and falls off in a straight
/// line to silence at `maxDistance`.
struct SoundPlace {
    glm::vec2 position{0};
    float minDistance = 1;
    float maxDistance = 500;
};

/// How a clip is to sound. It may be changed while the clip plays.
struct SoundSettings {
    float volume = 1;
    bool loop = false;
    /// None for the master group.
    const AudioMixerGroup* group = nullptr;
    /// None for a sound that is the same everywhere.
    std::optional<SoundPlace> place;
};

/// One playing of one clip. It goes on to its end whether or not anybody holds it.
class Playback {
public:
    SoundSettings settings;

    const AudioClip& Clip() const { return *_clip; }

    /// True also while it waits out its delay.
    bool IsPlaying() const { return _isPlaying; }
    void Stop();

private:
    friend class AudioSystem;

    std::shared_ptr<const AudioClip> _clip;
    std::shared_ptr<VoiceControls> _voice;
    /// Negative during the delay.
    double _elapsedSeconds = 0;
    bool _isPlaying = true;
};

/// Plays clips through a tree of mixer groups. Main thread only.
///
/// What is playing is reckoned by the frame clock, never by the device, so the game behaves the same in silence.
class AudioSystem : public Ambient<AudioSystem> {
public:
    enum class Output { Device, Silent };

    /// Falls back to silence when the machine has no sound device.
    explicit AudioSystem(Output output);
    ~AudioSystem();

    bool HasDevice() const { return _device != nullptr; }

    AudioMixerGroup& Master() { return _groups.front(); }
    AudioMixerGroup& AddGroup(std::string name, const AudioMixerGroup& parent);

    /// Where placed sounds are heard from.
    void SetListenerPosition(glm::vec2 position) { _listener = position; }

    /// The sound starts with the frame's Update, so settings made meanwhile hold from its first sample.
    std::shared_ptr<Playback> Play(std::shared_ptr<const AudioClip> clip, SoundSettings settings = {},
                                   float delaySeconds = 0);

    /// Once a frame, after the game's own updates, with unscaled time.
    void Update(double deltaSeconds);

    /// How loud a playback is to the listener now, as a factor.
    float GainOf(const Playback& playback) const;
    const std::vector<std::shared_ptr<Playback>>& Playing() const { return _playing; }

    /// The observer hears of each playback as it begins to sound.
    void SetStartObserver(std::function<void(const Playback&)> observer) { _startObserver = std::move(observer); }

private:
    void Advance(Playback& playback, double deltaSeconds);
    float PanOf(const Playback& playback) const;

    std::unique_ptr<AudioDevice> _device;
    std::deque<AudioMixerGroup> _groups;
    std::vector<std::shared_ptr<Playback>> _playing;
    std::function<void(const Playback&)> _startObserver;
    glm::vec2 _listener{0};
};

} // namespace engine
