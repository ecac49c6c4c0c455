/*
 * Shapes waves of stereo frames in memory: mixing, looping, fading, levelling and trimming, then
 * conversion to 16-bit samples. The methods change the frames in place, apart from the conversion.
 * Levels are given in decibels and turned into amplitudes, where 0 decibels is 1. Normalise should
 * follow whatever changes the peaks, and come before TrimTail and ToSixteenBits, which both rely
 * on the level it sets.
 */
#include "pipeline/sound/wave.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pipeline {
namespace {

constexpr double LoudnessDecibels = -18;
constexpr double PeakDecibels = -2;
constexpr double AudibleDecibels = -58;
constexpr double SilentDecibels = -90;
/// About the time over which the ear adds a sound up.
constexpr std::size_t MomentFrames = Wave::FramesPerSecond / 5;

double Amplitude(double decibels)
{
    // -20 decibels give 0.1, and -6 about 0.5.
    return std::pow(10, decibels / 20);
}

float Peak(const Wave::Frame& frame)
{
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

double Power(const Wave::Frame& frame)
{
    return (frame[0] * frame[0] + frame[1] * frame[1]) / 2;
}

/// The root mean square of the loudest moment.
double Loudness(const std::vector<Wave::Frame>& frames)
{
    double energy = 0, highest = 0;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // A running sum over the last 8820 frames: the newest comes in, and the one that has left
        // the window goes out. A sound shorter than that is still divided by the full window, so a
        // brief click counts as quieter than a long tone of the same height.
        energy += Power(frames[index]) - (index >= MomentFrames ? Power(frames[index - MomentFrames]) : 0);
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / MomentFrames);
}

void Mix(Wave::Frame& into, const Wave::Frame& frame)
{
    into[0] += frame[0];
    into[1] += frame[1];
}

} // namespace

void Wave::Add(const Wave& other)
{
    frames.resize(std::max(frames.size(), other.frames.size()));
    for (std::size_t index = 0; index < other.frames.size(); ++index)
        Mix(frames[index], other.frames[index]);
}

void Wave::Normalise(double gainDecibels)
{
    const double loudness = Loudness(frames);
    // Must come first: it also catches an empty wave, whose loudness is 0, before the division and
    // the search for a highest frame.
    if (loudness < Amplitude(SilentDecibels))
        throw std::runtime_error("there is nothing to hear");
    const double headroom = Amplitude(PeakDecibels) / Peak(std::ranges::max(frames, {}, Peak));
    // With a loudness of 0.063 and a peak of 0.5, the shared level asks for a factor of 2, but the
    // headroom allows about 1.59. A gain of -6 then lowers that to about 0.8, while a gain of 6
    // stays at 1.59.
    const double level = std::min(Amplitude(LoudnessDecibels) / loudness, headroom);
    const auto factor = static_cast<float>(std::min(level * Amplitude(gainDecibels), headroom));
    for (Frame& frame : frames)
        frame = {frame[0] * factor, frame[1] * factor};
}

void Wave::FadeOutBy(double seconds)
{
    const long length = std::lround(seconds * FramesPerSecond);
    if (length <= 0)
        throw std::runtime_error("a sound needs a length above 0");
    // A shorter wave is filled up with silence.
    frames.resize(length);
    for (long index = length / 2; index < length; ++index) {
        // For 100 frames the factor is 1 at frame 50, 0.5 at 75 and 0.02 at 99. The limit of 1 is
        // for odd lengths: of 5 frames, frame 2 would get 1.2.
        const float factor = std::min(1.f, 2.f * float(length - index) / float(length));
        frames[index] = {frames[index][0] * factor, frames[index][1] * factor};
    }
}

void Wave::TrimTail()
{
    const double audible = Amplitude(AudibleDecibels);
    // One frame is kept, so the wave never becomes empty here.
    while (frames.size() > 1 && Peak(frames.back()) < audible)
        frames.pop_back();
}

void Wave::WrapAround(double seconds)
{
    const long length = std::lround(seconds * FramesPerSecond);
    if (length <= 0)
        throw std::runtime_error("a loop needs a length above 0");
    std::vector<Frame> loop(length);
    // In a loop of 100 frames, frame 250 is added to frame 50. A wave shorter than the loop leaves
    // silence at its end.
    for (std::size_t index = 0; index < frames.size(); ++index)
        Mix(loop[index % loop.size()], frames[index]);
    frames = std::move(loop);
}

std::vector<std::int16_t> Wave::ToSixteenBits() const
{
    std::vector<std::int16_t> samples;
    for (const Frame& frame : frames)
        for (const float sample : frame)
            samples.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    return samples;
}

} // namespace pipeline
