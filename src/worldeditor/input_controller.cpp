#include "worldeditor/input_controller.h"

#include "engine/input/input.h"

#include <algorithm>

namespace editor {

using engine::Key;
using engine::MouseButton;

namespace {

/// With Control, each hides and shows a kind of `HideType`, in its order.
constexpr Key HidingKeys[] = {Key::F1, Key::F2, Key::F3, Key::F4, Key::F5,
                              Key::F6, Key::F7, Key::F8, Key::F9, Key::F10};

} // namespace

void InputController::Step(const engine::Input& input, double now)
{
    if (!typing || !typing())
        StepKeys(input);

    const Vec2 position = input.PointerPosition();

    // Releases first: a stroke, a drag or a pan ends wherever its button goes up, over a panel too.
    // Only a press that the world had: one that a panel took is the panel's to its end.
    if (input.WasReleased(MouseButton::Left) && _inDrag && _isLeft) {
        _inDrag = false;
        mouseUp.Raise(position);
        if (_isDoubleClick) {
            doubleClick.Raise(position);
            _isDoubleClick = false;
            _clickTime = 0;
            _clickCount = 0;
        } else {
            _clickTime = now;
        }
    }
    if (input.WasReleased(MouseButton::Middle))
        _onlyCameraDrag = false;
    if (input.WasReleased(MouseButton::Right) && !_isLeft)
        _inDrag = false;

    if (_isDoubleClick) {
        doubleClick.Raise(position);
        return;
    }
    if (_onlyCameraDrag)
        cameraDrag.Raise(position);
    if (_inDrag)
        mouseDrag.Raise(position, _isLeft);

    if (pointerOverPanel && pointerOverPanel())
        return;
    if (!_inDrag && input.WasPressed(MouseButton::Left)) {
        _inDrag = true;
        _isLeft = true;
        mouseDown.Raise(position);
        // The count goes back only after a double click: after the first click, any quick second press is one.
        if (++_clickCount >= 2 && now - _clickTime < DoubleClickSeconds) {
            _isDoubleClick = true;
            doubleClick.Raise(position);
        }
    } else if (!_inDrag && input.WasPressed(MouseButton::Right)) {
        _inDrag = true;
        _isLeft = false;
        rightMouseDown.Raise(position);
    }
    if (input.WasPressed(MouseButton::Middle)) {
        _onlyCameraDrag = true;
        cameraDown.Raise(position);
    }
    if (input.Wheel() != 0)
        zoom.Raise(input.Wheel());
}

void InputController::StepKeys(const engine::Input& input)
{
    const auto pressed = [&](Key key) { return input.WasPressed(key); };
    // With Control held now, or held as the key went down: a quick chord can come and go within one frame.
    const auto withControl = [&](Key key) {
        return pressed(key) &&
               (input.IsHeld(Key::Control) || std::ranges::any_of(input.Typed(), [key](const auto& typed) {
                    const auto* stroke = std::get_if<engine::KeyStroke>(&typed);
                    return stroke && stroke->key == key && stroke->control;
                }));
    };
    if (pressed(Key::Escape))
        return escape.Raise();
    if (withControl(Key::H))
        return hide.Raise();
    if (pressed(Key::C))
        return getCoords.Raise();
    if (withControl(Key::S))
        return quickSave.Raise();
    if (withControl(Key::O))
        return openFile.Raise();
    if (withControl(Key::R))
        return reloadWorld.Raise();
    if (withControl(Key::L))
        return showLockZones.Raise();
    if (withControl(Key::F11))
        return showBZ.Raise();
    for (int i = 0; i < int(std::size(HidingKeys)); ++i)
        if (withControl(HidingKeys[i]))
            return hideObjects.Raise(HideType(i));
    if (withControl(Key::W))
        return toggleWater.Raise();
    if (pressed(Key::Delete))
        return deleteObject.Raise();
}

} // namespace editor
