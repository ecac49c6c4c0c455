#pragma once

#include "core/vocabulary.h"
#include "engine/tween/tween.h"

#include <deque>

namespace game {

/// The fall of one chip's view from cell to cell, stretched on the way and squashed when it lands.
class ChipFall final : public Object {
public:
    /// From one cell to the next.
    static constexpr float StepSeconds = 0.08f;

    /// `view` moves, and `body` below it changes its shape.
    ChipFall(Node& view, Node& body) : _view(view), _body(body) {}

    bool IsFalling() const { return _step.IsAlive(); }
    /// Starts a fall after `delay`, or adds a step to the one that is under way.
    void FallTo(Vec3 position, float delay);
    /// Leaves the view where it is, in its own shape.
    void Stop();

private:
    void nextPoint(float delay);
    void Stretch();
    void Land();

    Ref<Node> _view;
    Ref<Node> _body;
    std::deque<Vec3> _movePath;
    engine::Tween _step;
    engine::Tween _shape;
};

} // namespace game
