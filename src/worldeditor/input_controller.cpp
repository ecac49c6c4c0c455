#include "worldeditor/input_controller.h"

#include "engine/input/input.h"

namespace editor {

using engine::Key;
using engine::MouseButton;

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
    const bool control = input.IsHeld(Key::Control);
    if (pressed(Key::Escape))
        return escape.Raise();
    if (control && pressed(Key::H))
        return hide.Raise();
    if (pressed(Key::C))
        return getCoords.Raise();
    if (control && pressed(Key::S))
        return quickSave.Raise();
    if (control && pressed(Key::O))
        return openFile.Raise();
    if (control && pressed(Key::R))
        return reloadWorld.Raise();
    if (control && pressed(Key::L))
        return showLockZones.Raise();
    if (control && pressed(Key::F11))
        return showBZ.Raise();
    if (control) {
        constexpr Key FunctionKeys[] = {Key::F1, Key::F2, Key::F3, Key::F4, Key::F5,
                                        Key::F6, Key::F7, Key::F8, Key::F9, Key::F10};
        for (int i = 0; i < int(std::size(FunctionKeys)); ++i)
            if (pressed(FunctionKeys[i]))
                return hideObjects.Raise(HideType(i));
    }
    if (control && pressed(Key::W))
        return toggleWater.Raise();
    if (pressed(Key::Delete))
        return deleteObject.Raise();
}

} // namespace editor
