/*
 * Routes the mouse signals to the paths' layer. Editing() is asked anew at each event, so a change
 * of the edited type takes effect at once. The press in progress is remembered in the layer's
 * CurrentWayPoint, not here.
 */
#include "worldeditor/path_input.h"

#include "worldeditor/editor_data.h"
#include "worldeditor/input_controller.h"
#include "worldeditor/world_editor_controller.h"

namespace editor {

PathInput::PathInput(InputController& input, EditorData& data, WorldEditorController& editor)
    : _data(data), _editor(editor)
{
    input.mouseDown.Connect(this, [this](Vec2 at) {
        if (PathEditController* paths = Editing())
            paths->ApplyWayPoint(at, false, true);
    });
    input.mouseDrag.Connect(this, [this](Vec2 at, bool left) {
        // A drag with another button is dropped, so a held right button removes one point at its
        // press, not a trail of them.
        if (PathEditController* paths = Editing(); paths && left)
            paths->ApplyWayPoint(at, false, true);
    });
    input.rightMouseDown.Connect(this, [this](Vec2 at) {
        if (PathEditController* paths = Editing())
            paths->ApplyWayPoint(at, false, false);
    });
    // Without this a press after an added point would add nothing, and the next one would still hold the old point.
    input.mouseUp.Connect(this, [this](Vec2) {
        if (PathEditController* paths = Editing()) {
            _data.instanceDrawFlag = false;
            paths->CurrentWayPoint = nullptr;
        }
    });
}

PathEditController* PathInput::Editing() const
{
    return _data.EditableType == EditableType::Path ? _editor.PathEditController() : nullptr;
}

} // namespace editor
