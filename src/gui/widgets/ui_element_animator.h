#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {
class TweenAnimation;
}

namespace game {

/// Plays the `TweenAnimation` beside it forwards to show its node and backwards to hide it. With a direction, the
/// animation becomes a slide through that edge of the canvas. Without an animation, both are done at once.
class UiElementAnimator final : public Component {
public:
    enum class Direction { None, Left, Top, Right, Bottom };

    static void Describe(Fields<UiElementAnimator>& fields);

    /// Ends when the element is in place, or as cancelled when `Hide` comes first.
    Task<> Show();
    /// Ends when the element is gone, or as cancelled when `Show` comes first.
    Task<> Hide();

    /// The animation's delay and duration, in seconds.
    float GetDuration() const;

    bool IsValid() const { return Animation() != nullptr; }
    bool IsShowing() const;
    bool IsShown() const;
    bool IsHiding() const;
    bool IsHidden() const;

private:
    void OnCreated() override;
    engine::TweenAnimation* Animation() const;
    Task<> CurrentTask() const;
    void Begin(Signal<>& end);
    Vec2 RelativePositionOutsideCanvas() const;

    Direction _direction = Direction::None;
    /// How far beyond the edge the element waits.
    float _offset = 50;
    std::optional<TaskSource<>> _currentTaskSource;
};

} // namespace game
