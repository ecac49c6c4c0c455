#pragma once

#include "worldeditor/panels/editor_panels.h"

#include <optional>
#include <string>

namespace editor {

/// A window of the editor's interface. The view manager draws it in each frame while it is open, inside a window of
/// its name, and closes it, with every panel that it opened, once it asks.
class EditorPanel {
public:
    virtual ~EditorPanel() = default;

    /// The name that the widget map and the window's title use: the `EDITOR_PANELS` name of a panel that has one.
    virtual std::string Name() const = 0;
    /// What the window's title shows: the name in words, "Edit Light" for "EditLightPanel".
    virtual std::string Title() const;
    /// Draws what is inside the window.
    virtual void DrawContents() = 0;

    /// Closes it, and those that it opened, at the end of the frame.
    void Close() { _closing = true; }
    bool IsClosing() const { return _closing; }
    /// The panel that opened it, and closes it with itself; null for one of the editor's own.
    EditorPanel* Owner() const { return _owner; }

    /// Whether it edits a part of the world, which hides the top bar while it is open.
    virtual bool IsEditPanel() const { return true; }
    /// Hidden panels are open but not drawn.
    bool IsShown() const { return _shown; }
    void SetShown(bool shown) { _shown = shown; }

    /// Where the window first appears, and its size, in ImGui's pixels from the top left; none to let ImGui choose.
    struct Placement {
        float x = 0, y = 0, width = 0, height = 0;
    };
    virtual std::optional<Placement> FirstPlacement() const { return std::nullopt; }
    /// Places the window before it is drawn in each frame: where `FirstPlacement` says when it appears.
    virtual void PlaceWindow();
    /// Window flags of ImGui.
    virtual int WindowFlags() const { return 0; }

private:
    friend class EditorViewManager;

    EditorPanel* _owner = nullptr;
    bool _closing = false;
    bool _shown = true;
};

/// A panel named by a value of `EDITOR_PANELS`.
class NamedPanel : public EditorPanel {
public:
    explicit NamedPanel(EDITOR_PANELS kind) : _kind(kind) {}

    EDITOR_PANELS Kind() const { return _kind; }
    std::string Name() const override { return PanelName(_kind); }

private:
    EDITOR_PANELS _kind;
};

} // namespace editor
