#pragma once

#include "worldeditor/vocabulary.h"

namespace editor {

class IEditorSystemController;
class InputController;

/// What the mouse and the keys do to the zones: while a lock zone is being edited a left stroke marks the cells under
/// the cursor and a right one takes them out, or, in its Except and Additional modes, a click takes decorations out of
/// the zone or into it; while a builder zone is being edited its strokes add and take out cells. A stroke touches a
/// cell once. Ctrl+L shows every lock zone, Ctrl+F11 every builder zone, each again hides them, and showing one hides
/// the other; Ctrl+O opens the build-world panel.
void ConnectZoneInput(InputController& input, IEditorSystemController& system, const Object* owner);

} // namespace editor
