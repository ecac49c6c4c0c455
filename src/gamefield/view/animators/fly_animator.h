#pragma once

#include "gamefield/view/animators/base_animator.h"

#include <optional>

namespace game {

/// The flight of the flying special: it crouches, leaps, and spirals to its target along a `FlyPath`, nose first.
class FlyAnimator final : public BaseAnimator {
public:
    /// `to` is local, and `duration` includes the take-off.
    FlyAnimator(Node& target, SpriteRenderer& shadow, Vec2 to, float duration);

    void Update(float deltaTime) override;

private:
    void TakeOff();
    void Fly();

    Ref<SpriteRenderer> _shadow;
    /// The ends of the line along which the spiral's centre moves.
    Vec2 _from, _to;
    float _finalAngle;
    bool _isCCV;
    float _flightSeconds;
    bool _isStarted = false;
    /// Seconds into the take-off, and then into the flight.
    float _time = 0;
    std::optional<Vec2> _prevPosition;
};

} // namespace game
