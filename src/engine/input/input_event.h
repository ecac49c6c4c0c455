#pragma once

#include <glm/glm.hpp>

#include <string>
#include <variant>

namespace engine {

enum class MouseButton { Left, Right, Middle };

/// The keys that the game and the editor tell apart. Left and right modifiers count as one.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Enter, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down, Minus, Plus, Shift, Control, Alt,
    Count
};
// clang-format on

// Every position is in screen pixels from the bottom left corner, y up.

struct MouseMoved {
    glm::vec2 position{};
};

struct MouseButtonChanged {
    glm::vec2 position{};
    MouseButton button = MouseButton::Left;
    bool down = false;
};

/// Positive notches turn the wheel away from the player.
struct WheelTurned {
    float notches = 0;
};

enum class TouchPhase { Began, Moved, Ended };

struct TouchChanged {
    /// Tells the fingers apart while they touch; never negative.
    int finger = 0;
    glm::vec2 position{};
    TouchPhase phase = TouchPhase::Began;
};

/// A held key sends `down` again each time it repeats.
struct KeyChanged {
    Key key = Key::Escape;
    bool down = false;
};

struct TextTyped {
    std::string utf8;
};

/// The window lost the focus, so the releases of what is held will never arrive.
struct InputInterrupted {};

/// One thing that the player did, as the window or a test reports it.
using InputEvent =
    std::variant<MouseMoved, MouseButtonChanged, WheelTurned, TouchChanged, KeyChanged, TextTyped, InputInterrupted>;

} // namespace engine
