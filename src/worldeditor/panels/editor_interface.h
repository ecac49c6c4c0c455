#pragma once

#include "engine/base/ambient.h"
#include "engine/imgui/imgui_layer.h"
#include "worldeditor/panels/name_index.h"
#include "worldeditor/panels/widget_map.h"

#include <memory>
#include <optional>

namespace engine {
class Node;
}

namespace editor {

class EditorSettingsPanelController;
class EditorViewManager;
class LeftPanelController;
class InputController;

/// The editor's panels over its world: Dear ImGui in the game's font, the widget map, the view manager with the top
/// bar, the palette and the settings panel. The world's input asks it whether the pointer or the keys are the panels';
/// the window's close asks the settings panel first.
class EditorInterface : public engine::Ambient<EditorInterface> {
public:
    /// The size of the panels' text, in pixels.
    static constexpr float FontPixels = 17;

    /// Puts the view manager on `scene`; the editor's hub must exist.
    EditorInterface(engine::Node& scene, InputController& input);
    ~EditorInterface();
    EditorInterface(const EditorInterface&) = delete;
    EditorInterface& operator=(const EditorInterface&) = delete;

    EditorViewManager& ViewManager() const { return *_manager; }
    EditorSettingsPanelController& Settings() const { return *_settings; }
    /// The palette on the left, whose first tabs are the world's brushes; other kinds add theirs after them.
    LeftPanelController& Palette() const { return *_palette; }
    /// Whether the pointer is over a panel.
    bool PointerOverPanel() { return _layer.WantsPointer(); }
    /// What the configuration beside the world folder names, read when first asked.
    const NameIndex& Names();

private:
    engine::ImGuiLayer _layer;
    WidgetMap _map;
    EditorViewManager* _manager = nullptr;
    EditorSettingsPanelController* _settings = nullptr;
    LeftPanelController* _palette = nullptr;
    std::optional<NameIndex> _names;
};

} // namespace editor
