#pragma once

#include "engine/audio/ogg_decoder.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class AudioClip;

/// What the main thread may change about a sound while the audio thread plays it.
struct VoiceControls {
    std::atomic<float> gain = 1;
    /// From -1 (left) to 1 (right).
    std::atomic<float> pan = 0;
    std::atomic<bool> loop = false;
    std::atomic<bool> stopped = false;
};

/// Adds up any number of streamed clips, and turns the sum down smoothly where it would clip.
///
/// Add is for the main thread and Render for the audio thread. They share only a short list, so neither waits while the
/// other works.
class VoiceMixer {
public:
    static constexpr int SampleRate = 44100;

    VoiceMixer();
    ~VoiceMixer();

    void Add(std::shared_ptr<const AudioClip> clip, std::shared_ptr<const VoiceControls> controls);
    void Render(std::span<AudioFrame> output);

private:
    class Voice;

    void Limit(std::span<AudioFrame> output);

    std::mutex _addedMutex;
    std::vector<std::unique_ptr<Voice>> _added;
    std::vector<std::unique_ptr<Voice>> _voices;
    float _limiterGain = 1;
};

} // namespace engine
