#pragma once

#include "engine/base/math.h"
#include "engine/input/input.h"

#include <array>
#include <span>

namespace engine {

/// The fingers that touch the screen now, as a pan or a pinch reads them. A finger that lifts in this frame is left
/// out, and so is the mouse once its button is up. Made every frame without allocating.
class FingerSet {
public:
    /// How far, in pixels, a finger must travel before a press is a swipe.
    static constexpr float SwipeThreshold = 50;

    /// With `requiredCount` above 0, the set is empty unless exactly that many fingers touch.
    static FingerSet Touching(const Input& input, int requiredCount = 0);

    std::span<const Finger> Fingers() const { return {_fingers.data(), std::size_t(_count)}; }
    int Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }

    /// The mean of the fingers' positions now, and in the previous frame. Both are the origin for no finger.
    Vec2 ScreenCenter() const;
    Vec2 LastScreenCenter() const;

    /// The fingers' mean distance from their centre in the previous frame over that distance now: above 1 as they
    /// close. Without two fingers a wheel turn stands in, each notch away from the player `wheelSensitivity` below 1,
    /// since that is the way a player expects the wheel to bring things closer.
    float PinchRatio(float wheelNotches, float wheelSensitivity) const;

private:
    static constexpr int MaxFingers = 10;

    std::array<Finger, MaxFingers> _fingers{};
    int _count = 0;
};

} // namespace engine
