#pragma once

#include "engine/base/object.h"
#include "worldeditor/panels/editor_panel.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace game {
class BaseEditorObject;
}

namespace editor {

class EditorViewManager;

/// Lists world objects to delete, each by its number and name; a click on one hands it to `DeleteObject` and takes
/// its row away, and the panel closes with its last row. Numbers only rise, so that each row keeps its own. The close
/// button deletes nothing.
class DeletePanelController final : public NamedPanel {
public:
    /// A row: its number, the name it shows, and the object, which reads as empty once gone.
    struct DeleteContainer {
        int Index = 0;
        std::string Name;
        engine::Ref<game::BaseEditorObject> Object;
    };

    DeletePanelController() : NamedPanel(EDITOR_PANELS::DeletePanel) {}

    /// Adds a row for each object, in their order.
    void AddObjectForDelete(std::span<game::BaseEditorObject* const> objects);
    /// Deletes the object of the row numbered `index`; nothing for a number of no row.
    void handler_deleteClick(int index);

    const std::vector<DeleteContainer>& Rows() const { return _deleteContainers; }
    std::function<void(game::BaseEditorObject&)> DeleteObject;

    void DrawContents() override;
    std::optional<Placement> FirstPlacement() const override;

private:
    std::vector<DeleteContainer> _deleteContainers;
    int count = -1;
};

/// Asks for the name of a new key object. The callback answers whether it took the name: one that it refuses keeps
/// the panel open with the text as typed. Closing calls nothing.
class SetNamePanelController final : public NamedPanel {
public:
    using Callback = std::function<bool(const std::string&)>;

    SetNamePanelController() : NamedPanel(EDITOR_PANELS::SetNamePanel) {}

    void Init(Callback callback) { _setNameCallback = std::move(callback); }
    void Handler_Create();
    std::string& Text() { return _name; }

    void DrawContents() override;

private:
    std::string _name;
    Callback _setNameCallback;
};

/// Asks for the name of a copy, offering `name`; confirmed unedited it hands that back. As the name panel, a refused
/// name keeps it open, and closing calls nothing.
class CopyPanelController final : public NamedPanel {
public:
    using Callback = SetNamePanelController::Callback;

    CopyPanelController() : NamedPanel(EDITOR_PANELS::CopyPanel) {}

    void Init(std::string name, Callback callback);
    void Handler_Copy();
    std::string& Text() { return _copyName; }

    void DrawContents() override;

private:
    std::string _copyName;
    Callback _copyCallback;
};

/// Makes the three panels the view manager's.
void RegisterDeleteAndNamePanels(EditorViewManager& manager);

} // namespace editor
