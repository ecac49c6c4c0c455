#pragma once

#include "engine/base/ambient.h"
#include "engine/input/input_event.h"

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// A finger on the screen, or the mouse while its left button is held. It is still listed in the frame that lifts it.
struct Finger {
    static constexpr int MouseId = -1;

    int id = MouseId;
    glm::vec2 position{};
    glm::vec2 previousPosition{};
    glm::vec2 startPosition{};
    bool began = false;
    bool ended = false;
};

/// A key that went down or repeated, with the modifiers held at that moment.
struct KeyStroke {
    Key key = Key::Escape;
    bool control = false;
    bool shift = false;
};

/// What a text field consumes, in the order of typing.
using Typing = std::variant<KeyStroke, TextTyped>;

/// The state of pointer, fingers, wheel and keyboard, constant within a frame.
///
/// Events are queued and applied when a frame begins. A button or finger changes at most once in a frame, and what
/// follows waits for the next, so code that polls sees even the quickest tap as a press and then a release, each at
/// its own position. The first finger also acts as the mouse with its left button.
class Input : public Ambient<Input> {
public:
    void Push(InputEvent event);
    void BeginFrame();

    glm::vec2 PointerPosition() const { return _pointer; }
    glm::vec2 PointerDelta() const { return _pointer - _previousPointer; }
    /// False until the mouse has moved, and after a touch: only a mouse points at things without pressing them.
    bool IsHovering() const { return _hovering; }
    float Wheel() const { return _wheel; }
    /// Whether this frame's releases come from losing the focus, and not from the player.
    bool WasInterrupted() const { return _interrupted; }

    bool IsHeld(MouseButton button) const { return _buttons[std::size_t(button)].held; }
    bool WasPressed(MouseButton button) const { return _buttons[std::size_t(button)].pressed; }
    bool WasReleased(MouseButton button) const { return _buttons[std::size_t(button)].released; }

    bool IsHeld(Key key) const { return _keys[std::size_t(key)].held; }
    bool WasPressed(Key key) const { return _keys[std::size_t(key)].pressed; }
    bool WasReleased(Key key) const { return _keys[std::size_t(key)].released; }

    /// Oldest first.
    std::span<const Finger> Fingers() const { return _fingers; }
    std::span<const Typing> Typed() const { return _typed; }

private:
    struct Switch {
        bool held = false;
        bool pressed = false;
        bool released = false;

        void Set(bool down);
    };

    void ForgetLastFrame();
    void Apply(const MouseMoved& event);
    void Apply(const MouseButtonChanged& event);
    void Apply(const WheelTurned& event);
    void Apply(const TouchChanged& event);
    void Apply(const KeyChanged& event);
    void Apply(const TextTyped& event);
    void Apply(const InputInterrupted& event);
    void ChangeFinger(int id, glm::vec2 position, TouchPhase phase);

    std::deque<InputEvent> _pending;
    /// Set by a press or a release: the rest of the queue belongs to the next frame.
    bool _frameIsFull = false;

    glm::vec2 _pointer{};
    glm::vec2 _previousPointer{};
    bool _hovering = false;
    bool _interrupted = false;
    float _wheel = 0;
    std::array<Switch, 3> _buttons{};
    std::array<Switch, std::size_t(Key::Count)> _keys{};
    std::vector<Finger> _fingers;
    std::optional<int> _leadingFinger;
    std::vector<Typing> _typed;
};

} // namespace engine
