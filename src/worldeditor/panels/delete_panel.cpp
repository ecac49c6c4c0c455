/*
 * Runs a click list that hands world objects over for deletion, and two prompts that hand over a
 * typed name. None of them touches the world itself: each passes its result to a callback set from
 * outside. A prompt closes only if its callback answers true, while the list closes once its rows
 * run out. Closing merely marks the panel, so the handlers can do it in the middle of drawing.
 */
#include "worldeditor/panels/delete_panel.h"

#include "world/objects/world_object.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/panels/widgets.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>

namespace editor {

void DeletePanelController::AddObjectForDelete(std::span<game::BaseEditorObject* const> objects)
{
    for (game::BaseEditorObject* object : objects) {
        if (!object)
            continue;
        // Counts after the null check, so nulls leave no gap: from -1, the objects {A, null, B}
        // get 0 and 1, and a later call goes on at 2.
        ++count;
        _deleteContainers.push_back({count, object->ObjectName(), engine::Ref<game::BaseEditorObject>(*object)});
    }
}

void DeletePanelController::handler_deleteClick(int index)
{
    const auto row = std::ranges::find(_deleteContainers, index, &DeleteContainer::Index);
    if (row == _deleteContainers.end())
        return;
    // Copied out first, since the erase invalidates `row`.
    const engine::Ref<game::BaseEditorObject> object = row->Object;
    _deleteContainers.erase(row);
    // The callback runs with the row already gone from the list. An object that has ceased to
    // exist meanwhile loses its row and nothing more.
    if (object && DeleteObject)
        DeleteObject(*object);
    if (_deleteContainers.empty())
        Close();
}

std::optional<EditorPanel::Placement> DeletePanelController::FirstPlacement() const
{
    return Placement{.x = 340, .y = 120, .width = 360, .height = 300};
}

void DeletePanelController::DrawContents()
{
    ImGui::TextDisabled("Click what to delete");
    // Drawn from a copy: a click may take its row away.
    const std::vector<DeleteContainer> rows = _deleteContainers;
    for (const DeleteContainer& row : rows) {
        const std::string label = fmt::format("{} {}##{}", row.Index, row.Object ? row.Name : "(gone)", row.Index);
        if (widgets::Button(label.c_str(), -1))
            handler_deleteClick(row.Index);
    }
}

void SetNamePanelController::Handler_Create()
{
    // With no callback set nothing can refuse the name, so the panel just closes.
    if (!_setNameCallback || _setNameCallback(_name))
        Close();
}

void SetNamePanelController::DrawContents()
{
    widgets::TextField("Name", _name);
    if (widgets::Button("Create"))
        Handler_Create();
}

void CopyPanelController::Init(std::string name, Callback callback)
{
    _copyName = std::move(name);
    _copyCallback = std::move(callback);
}

void CopyPanelController::Handler_Copy()
{
    if (!_copyCallback || _copyCallback(_copyName))
        Close();
}

void CopyPanelController::DrawContents()
{
    widgets::TextField("Copy name", _copyName);
    if (widgets::Button("Copy"))
        Handler_Copy();
}

void RegisterDeleteAndNamePanels(EditorViewManager& manager)
{
    manager.Register(EDITOR_PANELS::DeletePanel, [] { return std::make_unique<DeletePanelController>(); });
    manager.Register(EDITOR_PANELS::SetNamePanel, [] { return std::make_unique<SetNamePanelController>(); });
    manager.Register(EDITOR_PANELS::CopyPanel, [] { return std::make_unique<CopyPanelController>(); });
}

} // namespace editor
