#pragma once

#include "worldeditor/editor_data.h"
#include "worldeditor/vocabulary.h"

#include <functional>

namespace engine {
class Input;
}

namespace editor {

/// Turns the keyboard and the mouse into the editor's events, once a frame. At most one key acts in a frame, the
/// first of the table; keys do nothing while a text field is typed into. A release always passes, so that a stroke or
/// a pan ends wherever the button goes up; a press or the wheel over a panel is the panel's.
class InputController final : public Object {
public:
    /// A left press this soon after the last left release begins a double click.
    static constexpr double DoubleClickSeconds = 0.15;

    /// Reads the input of this frame, at the clock's time `now`, and raises what it means.
    void Step(const engine::Input& input, double now);
    /// Raises `reloadWorld`, as a button would.
    void Reload() { reloadWorld.Raise(); }

    /// Whether the pointer is over a panel, and whether a text field takes the keys; the panels answer.
    std::function<bool()> pointerOverPanel;
    std::function<bool()> typing;

    // Mouse positions are in screen pixels.
    Signal<Vec2> mouseDown;
    Signal<Vec2> rightMouseDown;
    /// Each frame while a button is held after its press; true for the left one.
    Signal<Vec2, bool> mouseDrag;
    Signal<Vec2> cameraDown;
    Signal<Vec2> cameraDrag;
    Signal<Vec2> mouseUp;
    /// Each frame of a double click, from its press to its release, and once more at the release.
    Signal<Vec2> doubleClick;
    Signal<float> zoom;
    Signal<> escape;
    Signal<> hide;
    Signal<> quickSave;
    Signal<> getCoords;
    Signal<> openFile;
    Signal<> deleteObject;
    Signal<> reloadWorld;
    Signal<> showLockZones;
    Signal<> showBZ;
    Signal<HideType> hideObjects;
    Signal<> toggleWater;

private:
    void StepKeys(const engine::Input& input);

    bool _inDrag = false;
    bool _onlyCameraDrag = false;
    bool _isLeft = false;
    bool _isDoubleClick = false;
    double _clickTime = 0;
    int _clickCount = 0;
};

} // namespace editor
