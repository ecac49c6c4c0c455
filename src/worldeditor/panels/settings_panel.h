#pragma once

#include "worldeditor/panels/editor_panel.h"
#include "worldeditor/panels/unsaved_edits.h"

namespace editor {

/// The editor's main menu, which the top bar shows: saving, automatic saves, the tools that belong to no one kind of
/// element, and the ways out, to the game or to the desktop. Leaving with edits unsaved asks first, once.
class EditorSettingsPanelController final : public EditorPanel {
public:
    EditorSettingsPanelController();

    std::string Name() const override { return "Settings"; }
    void DrawContents() override;
    bool IsEditPanel() const override { return false; }
    std::optional<Placement> FirstPlacement() const override;
    int WindowFlags() const override;

    /// What the window's close does: it asks as Exit does, and answers whether to quit now.
    bool HandleWindowClose();

    void Handler_ClickOpenSavePanel();
    void Handler_StartGame();
    void Handler_ClickExit();
    /// Gives each building's look whose icon names no building an icon of its own id, where a sprite of that name
    /// exists: an empty icon stays empty, and one that holds "KO_" is left alone. A look with no such sprite is logged.
    /// The icons reach the files with the next save.
    void Handler_SetIcons();
    /// Shows a tool panel without an owner, and hides this one.
    void OpenPanel(EDITOR_PANELS panel);

private:
    void Leave(std::function<void()> leave);

    UnsavedEditsQuestion _question;
};

} // namespace editor
