#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pipeline {

/// Stereo samples between -1 and 1.
struct Wave {
    static constexpr int FramesPerSecond = 44100;
    using Frame = std::array<float, 2>;

    std::vector<Frame> frames;

    /// Mixes another wave in, from the start.
    void Add(const Wave& other);

    /// Brings the loudest moment to the level that all sounds share, plus `gainDecibels`, as far as the peaks allow.
    /// Throws when there is nothing to hear.
    void Normalise(double gainDecibels);

    /// Ends the wave at this time, fading over the last half.
    void FadeOutBy(double seconds);

    /// Cuts off what is too quiet to hear at the end.
    void TrimTail();

    /// Makes the wave exactly this long. What rings on past the end is mixed into the start, so the loop has no seam.
    void WrapAround(double seconds);

    std::vector<std::int16_t> ToSixteenBits() const;
};

} // namespace pipeline
