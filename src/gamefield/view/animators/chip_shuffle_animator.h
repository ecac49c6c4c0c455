#pragma once

#include "gamefield/view/animators/base_animator.h"

namespace game {

/// A chip's flight in a reshuffle: a clockwise spiral around the origin of the world. A chip of the lowest layer dives
/// through the centre; one of the highest keeps its distance and swells.
class ChipShuffleAnimator final : public BaseAnimator {
public:
    static constexpr int LowestLayer = 500;
    static constexpr int LayerLimit = 1000;

    ChipShuffleAnimator(Node& target, float duration, Vec2 finishPosition, int layer);
    void Update(float deltaTime) override;

private:
    float _duration;
    float _elapsed = 0;
    /// From 0 to 1: how near the centre the chip comes halfway.
    float _dive;
    // Angles are in radians, anticlockwise from straight up.
    float _startAngle;
    float _startRadius;
    float _finishAngle;
    float _finishRadius;
};

} // namespace game
