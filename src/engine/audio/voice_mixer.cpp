#include "engine/audio/voice_mixer.h"

#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <utility>

#include <glm/glm.hpp>

namespace engine {
namespace {

constexpr float LimiterCeiling = 0.95f;
constexpr float LimiterReleaseSeconds = 0.25f;

} // namespace

/// One clip being played: its decoder, and its place between two of the clip's frames.
class VoiceMixer::Voice {
public:
    Voice(std::shared_ptr<const AudioClip> clip, std::shared_ptr<const VoiceControls> controls)
        : _clip(std::move(clip)), _controls(std::move(controls))
    {
    }

    /// Answers false when the voice has ended.
    bool MixInto(std::span<AudioFrame> output)
    {
        const bool stopped = _controls->stopped;
        const glm::vec2 targetGain = stopped ? glm::vec2(0) : WantedGain();
        if (!_decoder) {
            _decoder.emplace(_clip->OggBytes());
            _gain = targetGain;
        }

        // A change of volume is spread over the block, since a step would be heard as a click.
        const glm::vec2 gainStep = (targetGain - _gain) / static_cast<float>(output.size());
        const float phaseStep = static_cast<float>(_decoder->SampleRate()) / SampleRate;
        for (AudioFrame& frame : output) {
            for (_phase += phaseStep; _phase > 1; _phase -= 1) {
                if (!Advance())
                    return false;
            }
            _gain += gainStep;
            frame += glm::mix(_previous, _next, _phase) * _gain;
        }
        _gain = targetGain;
        return !stopped;
    }

private:
    glm::vec2 WantedGain() const
    {
        const float pan = _controls->pan;
        return glm::min(glm::vec2(1 - pan, 1 + pan), 1.f) * _controls->gain.load();
    }

    bool Advance()
    {
        std::optional<AudioFrame> frame = _decoder->Next();
        if (!frame && _controls->loop) {
            _decoder->Rewind();
            frame = _decoder->Next();
        }
        _previous = std::exchange(_next, frame.value_or(AudioFrame(0)));
        return frame.has_value();
    }

    std::shared_ptr<const AudioClip> _clip;
    std::shared_ptr<const VoiceControls> _controls;
    std::optional<OggDecoder> _decoder;
    glm::vec2 _gain{0};
    AudioFrame _previous{0};
    AudioFrame _next{0};
    float _phase = 1;
};

VoiceMixer::VoiceMixer() = default;
VoiceMixer::~VoiceMixer() = default;

void VoiceMixer::Add(std::shared_ptr<const AudioClip> clip, std::shared_ptr<const VoiceControls> controls)
{
    auto voice = std::make_unique<Voice>(std::move(clip), std::move(controls));
    const std::scoped_lock lock(_addedMutex);
    _added.push_back(std::move(voice));
}

void VoiceMixer::Render(std::span<AudioFrame> output)
{
    {
        const std::scoped_lock lock(_addedMutex);
        std::ranges::move(_added, std::back_inserter(_voices));
        _added.clear();
    }
    std::ranges::fill(output, AudioFrame(0));
    std::erase_if(_voices, [output](const auto& voice) { return !voice->MixInto(output); });
    Limit(output);
}

void VoiceMixer::Limit(std::span<AudioFrame> output)
{
    // The gain drops at once to fit a peak and recovers slowly, so the waves that follow keep their shape.
    constexpr float Recovery = 1 / (LimiterReleaseSeconds * SampleRate);
    for (AudioFrame& frame : output) {
        _limiterGain += (1 - _limiterGain) * Recovery;
        const float peak = std::max(std::abs(frame.x), std::abs(frame.y));
        if (peak * _limiterGain > LimiterCeiling)
            _limiterGain = LimiterCeiling / peak;
        frame *= _limiterGain;
    }
}

} // namespace engine
