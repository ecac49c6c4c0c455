/*
 * Keeps its own account of what is playing and steers the device's voices by it. Play only queues
 * a playback; Update moves each one on, creates its voice controls when the delay is over, and
 * refreshes gain, pan and loop in them. The mixer's voice shares those controls, which is how a
 * change reaches the audio thread.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace engine {
namespace {

/// A sound wholly in one ear is tiring.
constexpr float MaxPan = 0.6f;

float Falloff(const SoundPlace& place, glm::vec2 listener)
{
    const float distance = glm::distance(place.position, listener);
    if (distance <= place.minDistance)
        return 1;
    if (distance >= place.maxDistance)
        return 0;
    // With distances of 1 and 500, a sound 250.5 away gets 249.5 / 499 = 0.5. The early returns
    // leave a positive divisor here, even when both distances are equal.
    return (place.maxDistance - distance) / (place.maxDistance - place.minDistance);
}

} // namespace

void AudioMixerGroup::SetDecibels(float decibels)
{
    // -20 decibels give 0.1 and 0 give 1. The muted level is a true zero, where the formula would
    // leave 0.0001.
    _gain = decibels <= MutedDecibels ? 0 : std::pow(10.f, decibels / 20);
}

float AudioMixerGroup::Gain() const
{
    return _parent ? _gain * _parent->Gain() : _gain;
}

void Playback::Stop()
{
    _isPlaying = false;
    // During the delay there is no voice yet, and the cleared flag alone makes Update drop the
    // playback.
    if (_voice)
        _voice->stopped = true;
}

AudioSystem::AudioSystem(Output output)
{
    _groups.emplace_back("Master", nullptr);
    if (output == Output::Device) {
        _device = std::make_unique<AudioDevice>();
        if (!_device->IsOpen())
            _device.reset();
    }
}

AudioSystem::~AudioSystem() = default;

AudioMixerGroup& AudioSystem::AddGroup(std::string name, const AudioMixerGroup& parent)
{
    // A deque leaves its elements where they are when it grows at the end, so this reference and
    // the parent pointers stay valid.
    return _groups.emplace_back(std::move(name), &parent);
}

std::shared_ptr<Playback> AudioSystem::Play(std::shared_ptr<const AudioClip> clip, SoundSettings settings,
                                            float delaySeconds)
{
    auto playback = std::make_shared<Playback>();
    playback->settings = settings;
    playback->_clip = std::move(clip);
    playback->_elapsedSeconds = -std::max(delaySeconds, 0.f);
    return _playing.emplace_back(std::move(playback));
}

void AudioSystem::Update(double deltaSeconds)
{
    // Goes by index because the start observer may call Play, and a growing vector would
    // invalidate iterators.
    for (size_t index = 0; index < _playing.size(); ++index) {
        if (_playing[index]->IsPlaying())
            Advance(*_playing[index], deltaSeconds);
    }
    std::erase_if(_playing, [](const auto& playback) { return !playback->IsPlaying(); });
}

void AudioSystem::Advance(Playback& playback, double deltaSeconds)
{
    playback._elapsedSeconds += deltaSeconds;
    if (playback._elapsedSeconds < 0)
        return;

    const bool begins = !playback._voice;
    if (begins) {
        playback._voice = std::make_shared<VoiceControls>();
        playback._elapsedSeconds = 0;
    }
    // These are set before the mixer gets the voice, since a voice takes its first gain as it
    // finds it, without a ramp.
    playback._voice->gain = GainOf(playback);
    playback._voice->pan = PanOf(playback);
    playback._voice->loop = playback.settings.loop;
    if (begins && _device)
        _device->Mixer().Add(playback._clip, playback._voice);
    if (begins && _startObserver)
        _startObserver(playback);

    // The voice is not stopped: the device runs a little behind, and plays the clip out by itself.
    const double length = playback.Clip().LengthSeconds();
    if (playback._elapsedSeconds >= length) {
        // A looping clip of 2 seconds that has reached 2.03 goes on from 0.03, so the count does
        // not drift from loop to loop.
        playback._elapsedSeconds -= length;
        playback._isPlaying = playback.settings.loop;
    }
}

float AudioSystem::GainOf(const Playback& playback) const
{
    const SoundSettings& settings = playback.settings;
    const float groupGain = (settings.group ? *settings.group : _groups.front()).Gain();
    return std::clamp(settings.volume, 0.f, 1.f) * groupGain *
           (settings.place ? Falloff(*settings.place, _listener) : 1);
}

float AudioSystem::PanOf(const Playback& playback) const
{
    const std::optional<SoundPlace>& place = playback.settings.place;
    if (!place || place->maxDistance <= 0)
        return 0;
    // With a maxDistance of 500, a sound 100 to the right gets 0.2, and from 300 on it stays at
    // 0.6.
    return std::clamp((place->position.x - _listener.x) / place->maxDistance, -MaxPan, MaxPan);
}

} // namespace engine
