#pragma once

namespace editor {

/// The root of the world editor's scene "WorldEditor": it makes the editor's hub before any panel or view exists.
class EditorCoreApplication {
public:
    /// Leaves the game for the editor's scene.
    static void LoadScene();
};

} // namespace editor
