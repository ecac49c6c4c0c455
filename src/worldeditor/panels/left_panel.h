#pragma once

#include "worldeditor/panels/brush_controller.h"
#include "worldeditor/panels/editor_panel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
class WorldEditorBrushConfig;
}

namespace editor {

/// A tab of the palette: its caption, and its buttons in their order.
struct PaletteTab {
    std::string title;
    std::vector<BrushController> entries;
    /// Makes the buttons anew when the tab first shows; none for a tab that is ready.
    std::function<void(PaletteTab&)> prepare;
};

/// The world's ground brushes as the palette's first two tabs, in the world's order: "Grounds" the brushes whose
/// borders spill over roads, "Roads" those they spill over. `picture` finds a brush's icon by its name. A brush without
/// pictures has no icon and cannot paint, so it is left out with a line in the log.
std::vector<PaletteTab> BrushTabs(const std::vector<std::shared_ptr<const game::WorldEditorBrushConfig>>& brushes,
                                  const std::function<engine::SpritePtr(const std::string&)>& picture);

/// The palette down the left of the editor: a row of tabs, a search over the shown tab's names, the buttons of the
/// tab that match it, and under them the name of the one under the pointer. A click on a button makes its brush the
/// current one, and the kind it edits the editor's.
class LeftPanelController final : public EditorPanel {
public:
    static constexpr float Width = 296;

    explicit LeftPanelController(std::vector<PaletteTab> tabs = {});

    std::string Name() const override { return "Palette"; }
    void DrawContents() override;
    bool IsEditPanel() const override { return false; }
    int WindowFlags() const override;
    /// Under the top bar, down the whole height; it slides out of view while the bars are hidden.
    void PlaceWindow() override;

    /// Appends a tab after those there; answers its index. The first tab added is the one shown.
    int AddTab(PaletteTab tab);
    const std::vector<PaletteTab>& Tabs() const { return _tabs; }

    void handler_tabClick(int index) { updateContent(index); }
    void handler_searchChanged(std::string text);
    /// Shows the buttons of the tab `index` whose names contain the search text, ignoring case, in the tab's order.
    /// Nothing is shown for an index of no tab.
    void updateContent(int index);
    /// Makes the button's brush the current one, and its kind what the editor edits.
    void handler_brushSelect(const BrushController& brush);

    int CurrentIndex() const { return _currentIndex; }
    const std::vector<const BrushController*>& CurrentContent() const { return _currentContent; }
    /// The name of the button under the pointer in the last frame; empty for none.
    const std::string& SpriteName() const { return _spriteName; }

private:
    std::vector<PaletteTab> _tabs;
    std::vector<const BrushController*> _currentContent;
    int _currentIndex = 0;
    std::string _search;
    std::string _spriteName;
    /// How far the palette has slid out of view, from 0 to 1.
    float _hidden = 0;
};

} // namespace editor
