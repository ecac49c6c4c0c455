#pragma once

#include "engine/base/ambient.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "worldeditor/panels/editor_panel.h"

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
class ImGuiLayer;
}

namespace editor {

/// Opens the editor's panels by their `EDITOR_PANELS` value and draws them, with the editor's own bars, once a frame
/// after the world's update: the registry of the 66 values, of which those that are not built yet say so.
class EditorViewManager final : public engine::Component, public engine::Ambient<EditorViewManager> {
public:
    using Factory = std::function<std::unique_ptr<NamedPanel>()>;

    EditorViewManager();
    ~EditorViewManager() override;

    /// Makes `make` the class of the panel `kind`; registering one twice replaces it.
    void Register(EDITOR_PANELS kind, Factory make);
    bool IsBuilt(EDITOR_PANELS kind) const { return bool(_factories[std::size_t(kind)]); }

    /// Opens the panel `kind`; it closes with `owner` when one is given. A list row, or a panel that is not built yet,
    /// opens nothing, says so in the status line and answers null.
    static NamedPanel* ShowPanel(EDITOR_PANELS kind, EditorPanel* owner = nullptr);
    /// The same, as its class. Throws `std::logic_error` when the panel of that value is of another class.
    template <class Panel>
    static Panel* ShowPanel(EDITOR_PANELS kind, EditorPanel* owner = nullptr)
    {
        NamedPanel* panel = ShowPanel(kind, owner);
        if (!panel)
            return nullptr;
        auto* typed = dynamic_cast<Panel*>(panel);
        if (!typed)
            throw std::logic_error(PanelName(kind) + " is not a panel of the class asked for");
        return typed;
    }

    /// Adds a bar of the editor's own, drawn before the panels and never closed.
    EditorPanel& AddBar(std::unique_ptr<EditorPanel> bar);

    /// The panels open now, oldest first; the bars are not among them.
    std::vector<EditorPanel*> OpenPanels() const;
    /// Whether a panel that edits the world is open.
    bool IsEditPanelOpen() const;
    /// The open panel of that value, if any.
    NamedPanel* Find(EDITOR_PANELS kind) const;

    /// Draws the bars and the panels, and closes the panels that asked, with those that they opened. The component
    /// calls it in each frame's late update.
    void DrawFrame();

    /// What the windows of the bars and the panels hid wholly in the last frame drawn, in whole screen pixels from the
    /// bottom left: their opaque backdrops less their rounded corners and outlines. Nothing drawn there under them is
    /// seen.
    const std::vector<engine::Rect>& HiddenAreas() const { return _hidden; }
    /// Raised at the end of each frame that the panels were drawn in, with `HiddenAreas`.
    engine::Signal<const std::vector<engine::Rect>&> Drawn;

private:
    void LateUpdate() override { DrawFrame(); }
    void DrawPanel(EditorPanel& panel);
    void CloseMarked();

    std::array<Factory, EditorPanelCount> _factories;
    std::vector<std::unique_ptr<EditorPanel>> _bars;
    std::vector<std::unique_ptr<EditorPanel>> _panels;
    std::vector<engine::Rect> _hidden;
};

} // namespace editor
