#pragma once

#include "worldeditor/editor_system_controller.h"
#include "worldeditor/panels/base_ud_container.h"
#include "worldeditor/panels/editor_panel.h"
#include "worldeditor/panels/name_filter.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/save_controller.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace editor {

/// The base of the panels that list models of one kind, a row each: key objects, lights, sounds, paths and the rest.
/// `Row` is the row's class, a `BaseUDContainer<Model>` made with the panel.
///
/// Each model gets a row, even one whose id an earlier model has: that row's id shows red, so that a repeated id can be
/// seen, and deleted, rather than hiding the second model.
template <class Model, class Row>
class BaseEditPanel : public NamedPanel {
public:
    using ModelPtr = std::shared_ptr<Model>;
    using Callback = std::function<void(const ModelPtr&)>;

    using NamedPanel::NamedPanel;

    /// The rows now shown, in the order made.
    const std::vector<std::unique_ptr<Row>>& Containers() const { return _containers; }

    /// Set by the panel; rows call them from their buttons.
    Callback Delete, Edit, MoveUp, MoveDown;
    std::function<void()> Save, AllContainersLoaded, Update;

    void ClearContainers()
    {
        for (auto& row : _containers)
            _retired.push_back(std::move(row));
        _containers.clear();
        ++_changes;
    }

    /// Removes the row of this very model, if one shows it; a row of an equal copy stays.
    void DeleteContainer(const Model* model)
    {
        const auto row =
            std::ranges::find_if(_containers, [&](const auto& row) { return row->GetModel().get() == model; });
        if (row == _containers.end())
            return;
        _retired.push_back(std::move(*row));
        _containers.erase(row);
        ++_changes;
    }

    /// Shows a row per model, in the list's order, and raises `AllContainersLoaded` once the last is made; an empty
    /// list raises nothing.
    void UpdateContainers(const std::vector<ModelPtr>& models)
    {
        ClearContainers();
        for (const ModelPtr& model : models) {
            AddContainer(model);
            if (_containers.size() == models.size() && AllContainersLoaded)
                AllContainersLoaded();
        }
    }

    /// The models whose id contains `filter`, ignoring case, in order; an empty filter keeps every model with an id,
    /// and models without one are left out.
    static std::vector<ModelPtr> FilterContainers(const std::vector<ModelPtr>& models, std::string_view filter)
    {
        std::vector<ModelPtr> kept;
        for (const ModelPtr& model : models)
            if (model && !model->ID.empty() && ContainsIgnoringCase(model->ID, filter))
                kept.push_back(model);
        return kept;
    }

    /// Appends a row for `model`.
    Row& AddContainer(ModelPtr model)
    {
        const bool repeated =
            std::ranges::any_of(_containers, [&](const auto& row) { return row->GetModel()->ID == model->ID; });
        auto row = MakeRow();
        row->Setup(std::move(model), repeated);
        return *_containers.emplace_back(std::move(row));
    }

    /// Saves that part of the document; answers whether it wrote.
    static bool SaveChanges(SaveType type)
    {
        return EditorBaseController::SystemController().SaveController().Save(type);
    }

protected:
    /// Makes a row of this panel's class; rows that need their panel take it here.
    virtual std::unique_ptr<Row> MakeRow() = 0;

    /// Draws the rows, each in its own scope of the widget map: "Panel/Lamp_1/Edit", and "Panel/Lamp_1#2/Edit" for
    /// the second row of a repeated id.
    void DrawContainers()
    {
        // A row's button may remove rows, itself among them: those removed live until the next frame, and the rows
        // after a change are drawn from then on.
        _retired.clear();
        const int changes = _changes;
        std::unordered_map<std::string, int> seen;
        for (std::size_t i = 0; i < _containers.size() && _changes == changes; ++i) {
            Row& row = *_containers[i];
            const int count = ++seen[row.Caption()];
            WidgetMap::Scope rowScope(count == 1 ? row.Caption() : fmt::format("{}#{}", row.Caption(), count));
            ImGui::PushID(&row);
            row.Draw();
            ImGui::PopID();
        }
    }

private:
    std::vector<std::unique_ptr<Row>> _containers;
    /// Rows removed while the list was being drawn.
    std::vector<std::unique_ptr<Row>> _retired;
    int _changes = 0;
};

} // namespace editor
