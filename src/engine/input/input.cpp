/*
 * Turns a queue of input events into state that stays constant between two calls of `BeginFrame`.
 * Each call first clears what lasted one frame, then applies events until the queue is empty or
 * one of them fills the frame. Mouse and touch both end in `ChangeFinger`, so gestures read a
 * single list of fingers.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::Switch::Set(bool down)
{
    // A repeated `down` is no new press. The flags accumulate, because keys do not fill the frame:
    // one that goes down and up within it reports both.
    pressed |= down && !held;
    released |= !down && held;
    held = down;
}

void Input::Push(InputEvent event)
{
    _pending.push_back(std::move(event));
}

void Input::BeginFrame()
{
    ForgetLastFrame();
    // A click queued whole is spread out: the press fills this frame, and the release waits for
    // the next.
    while (!_pending.empty() && !_frameIsFull) {
        std::visit([this](const auto& event) { Apply(event); }, _pending.front());
        _pending.pop_front();
    }
}

void Input::ForgetLastFrame()
{
    _frameIsFull = false;
    _previousPointer = _pointer;
    _interrupted = false;
    _wheel = 0;
    _typed.clear();
    for (Switch& button : _buttons)
        button = {.held = button.held};
    for (Switch& key : _keys)
        key = {.held = key.held};

    // Lifted fingers were listed for one frame and go now, before the others start a new one.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.ended; });
    for (Finger& finger : _fingers) {
        finger.previousPosition = finger.position;
        finger.began = false;
    }
}

void Input::Apply(const MouseMoved& event)
{
    _pointer = event.position;
    _hovering = true;
    ChangeFinger(Finger::MouseId, event.position, TouchPhase::Moved);
}

void Input::Apply(const MouseButtonChanged& event)
{
    Apply(MouseMoved{event.position});
    _buttons[std::size_t(event.button)].Set(event.down);
    if (event.button == MouseButton::Left)
        ChangeFinger(Finger::MouseId, event.position, event.down ? TouchPhase::Began : TouchPhase::Ended);
    _frameIsFull = true;
}

void Input::Apply(const WheelTurned& event)
{
    _wheel += event.notches;
}

void Input::Apply(const TouchChanged& event)
{
    // Only a finger that lands on an empty list leads the pointer. If it lifts while others stay,
    // none of them takes over. Moving the previous pointer too keeps the delta from jumping to the
    // touch.
    if (event.phase == TouchPhase::Began && _fingers.empty()) {
        _leadingFinger = event.finger;
        _previousPointer = event.position;
    }
    if (_leadingFinger == event.finger) {
        _pointer = event.position;
        _hovering = false;
        _buttons[std::size_t(MouseButton::Left)].Set(event.phase != TouchPhase::Ended);
        if (event.phase == TouchPhase::Ended)
            _leadingFinger.reset();
    }
    ChangeFinger(event.finger, event.position, event.phase);
    _frameIsFull = event.phase != TouchPhase::Moved;
}

void Input::Apply(const KeyChanged& event)
{
    _keys[std::size_t(event.key)].Set(event.down);
    if (event.down)
        _typed.emplace_back(KeyStroke{event.key, IsHeld(Key::Control), IsHeld(Key::Shift)});
}

void Input::Apply(const TextTyped& event)
{
    _typed.emplace_back(event);
}

void Input::Apply(const InputInterrupted&)
{
    for (Switch& button : _buttons)
        button.Set(false);
    for (Switch& key : _keys)
        key.Set(false);
    // Their entries go at the next frame; later moves of a finger still on the glass are then
    // ignored until it begins again.
    for (Finger& finger : _fingers)
        finger.ended = true;
    _leadingFinger.reset();
    _hovering = false;
    _interrupted = true;
    _frameIsFull = true;
}

void Input::ChangeFinger(int id, glm::vec2 position, TouchPhase phase)
{
    const auto finger = std::ranges::find(_fingers, id, &Finger::id);
    if (finger != _fingers.end()) {
        // The start position and `began` stay as they are. An unknown id is listed only by
        // `Began`, so moving the mouse with no button down adds no finger.
        finger->position = position;
        finger->ended = phase == TouchPhase::Ended;
    } else if (phase == TouchPhase::Began) {
        _fingers.push_back({id, position, position, position, true, false});
    }
}

} // namespace engine
