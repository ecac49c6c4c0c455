/*
 * Copies the touching fingers out of the frame's input and derives from their present and previous
 * positions the centre and the zoom ratio of a gesture.
 */
#include "engine/input/finger_set.h"

#include <algorithm>

namespace engine {
namespace {

/// A pinch never turns the view inside out, nor jumps further than this in one frame.
constexpr float SmallestRatio = 0.1f;

} // namespace

FingerSet FingerSet::Touching(const Input& input, int requiredCount)
{
    FingerSet set;
    for (const Finger& finger : input.Fingers())
        if (!finger.ended && set._count < MaxFingers)
            set._fingers[std::size_t(set._count++)] = finger;
    // Setting the count is enough to empty the set, since `Fingers` spans only that many entries.
    if (requiredCount > 0 && set._count != requiredCount)
        set._count = 0;
    return set;
}

Vec2 FingerSet::ScreenCenter() const
{
    Vec2 sum{0};
    for (const Finger& finger : Fingers())
        sum += finger.position;
    return _count == 0 ? sum : sum / float(_count);
}

Vec2 FingerSet::LastScreenCenter() const
{
    Vec2 sum{0};
    for (const Finger& finger : Fingers())
        sum += finger.previousPosition;
    return _count == 0 ? sum : sum / float(_count);
}

float FingerSet::PinchRatio(float wheelNotches, float wheelSensitivity) const
{
    if (_count >= 2) {
        const Vec2 now = ScreenCenter();
        const Vec2 last = LastScreenCenter();
        float spreadNow = 0;
        float spreadLast = 0;
        for (const Finger& finger : Fingers()) {
            spreadNow += glm::distance(finger.position, now);
            spreadLast += glm::distance(finger.previousPosition, last);
        }
        // Both sums run over the same fingers, so their ratio is that of the means: two fingers
        // going from 100 to 200 pixels apart give 0.5. Fingers on one spot have no spread to
        // divide by, and fall through to the wheel.
        if (spreadNow > 0 && spreadLast > 0)
            return spreadLast / spreadNow;
    }
    // At a sensitivity of 0.1, three notches give 0.7; twelve would give -0.2 and are held at 0.1.
    return std::max(1 - wheelNotches * wheelSensitivity, SmallestRatio);
}

} // namespace engine
