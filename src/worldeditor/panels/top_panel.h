#pragma once

#include "worldeditor/panels/editor_panel.h"

namespace editor {

class EditorSettingsPanelController;

/// The bar along the top of the editor: the menu, the quick save, a button for each kind of element's panel, the
/// filter of the placed objects by name, and the status line. It slides out of view while an edit panel is open, or
/// while the bars are hidden.
class TopPanelController final : public EditorPanel {
public:
    /// Two rows: the buttons, and the status line under them.
    static float Height();

    explicit TopPanelController(EditorSettingsPanelController& settings) : _settings(settings) {}

    std::string Name() const override { return "TopBar"; }
    void DrawContents() override;
    bool IsEditPanel() const override { return false; }
    int WindowFlags() const override;
    /// Follows the screen's width and the slide, so it is placed anew in each frame.
    void PlaceWindow() override;

    void Handler_QuickSave();
    /// Every building at its last stage (Last stages), or at its first (First stages), and the world built again.
    void Handler_UpgradeAll();
    void Handler_ClickRestUpgrades();
    /// Shows the placed objects whose names contain `text`, ignoring case, and hides the others; those without a
    /// sprite keep their state.
    void Handler_SearchChanged(const std::string& text);
    /// Opens a kind's panel, only while no edit panel is open.
    void OpenPanel(EDITOR_PANELS panel);

private:
    EditorSettingsPanelController& _settings;
    std::string _search;
    /// How far the bar has slid out of view, from 0 to 1.
    float _hidden = 0;
};

} // namespace editor
