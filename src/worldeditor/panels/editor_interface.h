#pragma once

#include "engine/imgui/imgui_layer.h"
#include "worldeditor/panels/widget_map.h"

#include <memory>

namespace engine {
class Node;
}

namespace editor {

class EditorSettingsPanelController;
class EditorViewManager;
class InputController;

/// The editor's panels over its world: Dear ImGui in the game's font, the widget map, the view manager with the top
/// bar and the settings panel. The world's input asks it whether the pointer or the keys are the panels'; the window's
/// close asks the settings panel first.
class EditorInterface {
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

private:
    engine::ImGuiLayer _layer;
    WidgetMap _map;
    EditorViewManager* _manager = nullptr;
    EditorSettingsPanelController* _settings = nullptr;
};

} // namespace editor
