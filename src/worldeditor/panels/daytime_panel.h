#pragma once

#include "model/state/user_world_data.h"
#include "worldeditor/panels/editor_panel.h"

namespace editor {

/// Shows the island at another time of day, for a look at its lights and colours: each button asks the world's
/// day-time system for its effect, and the panel stays open until it is closed.
class DaytimePanelController final : public NamedPanel {
public:
    DaytimePanelController() : NamedPanel(EDITOR_PANELS::DaytimePanel) {}

    std::string Title() const override { return "Time of day"; }
    void DrawContents() override;
    bool IsEditPanel() const override { return false; }
    int WindowFlags() const override;

    static void SetDayTime(game::GlobalEffectType type);
};

} // namespace editor
