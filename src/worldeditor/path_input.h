#pragma once

#include "worldeditor/vocabulary.h"

namespace editor {

class EditorData;
class InputController;
class WorldEditorController;

/// The paths' layer, as the mouse drives it: one editing step a press or drag, at a point of the screen.
class PathEditController {
public:
    virtual ~PathEditController() = default;

    /// `build` is true for a stored world point being shown, false for the cursor; `left` is the button.
    virtual void ApplyWayPoint(Vec2 position, bool build, bool left) = 0;

    /// The way point held by the press in progress, or null.
    Ref<Node> CurrentWayPoint;
};

/// Hands the mouse to the paths' layer while paths are edited: a left press and its drag add or move a way point, a
/// right press removes one, and a release, wherever it happens, ends the press.
class PathInput final : public Object {
public:
    PathInput(InputController& input, EditorData& data, WorldEditorController& editor);

private:
    /// The paths' layer when paths are edited and there is one, else null.
    PathEditController* Editing() const;

    EditorData& _data;
    WorldEditorController& _editor;
};

} // namespace editor
