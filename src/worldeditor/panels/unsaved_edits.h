#pragma once

#include <filesystem>
#include <functional>

namespace editor {

class EditorModel;

/// Whether the document differs from the world files in `worldFolder`: an unedited document writes them back byte for
/// byte, so any file whose text would change holds an edit, painted tiles and all, whatever made it.
bool HasUnsavedEdits(const EditorModel& document, const std::filesystem::path& worldFolder);

/// Asks once, before the editor is left with edits unsaved, whether to save them, drop them or stay: "Save",
/// "Discard", "Cancel". Drawn by the panel that asked, as a modal window of its own.
class UnsavedEditsQuestion {
public:
    /// Asks before `leave`, or leaves at once when there is nothing to lose. `save` answers whether it saved; a save
    /// that failed leaves nothing, and keeps the question's answer to the designer.
    void Ask(std::function<bool()> hasEdits, std::function<bool()> save, std::function<void()> leave);
    /// Draws the question while it is asked; call it once a frame inside a window.
    void Draw();
    bool IsAsking() const { return bool(_leave); }

private:
    std::function<bool()> _save;
    std::function<void()> _leave;
    bool _opened = false;
};

} // namespace editor
