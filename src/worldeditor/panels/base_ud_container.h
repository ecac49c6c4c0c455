#pragma once

#include "worldeditor/panels/widgets.h"

#include <imgui.h>

#include <memory>
#include <string>

namespace editor {

/// A row of a list panel: one model of the document, shown by its id, with the buttons that edit, delete and move it.
/// The row points at its model, which the document owns; its panel owns the row.
template <class Model>
class BaseUDContainer {
public:
    virtual ~BaseUDContainer() = default;

    /// Called once by the panel that made the row. Rows that keep more of their panel or model extend it.
    virtual void Setup(std::shared_ptr<Model> model, bool repeatedId)
    {
        _model = std::move(model);
        _caption = _model->ID;
        _repeatedId = repeatedId;
    }
    virtual void Handler_ClickDelete() = 0;
    virtual void Handler_ClickEdit() = 0;
    /// Draws the row's caption and buttons; the panel has opened the row's scope of the widget map.
    virtual void Draw() = 0;

    const std::shared_ptr<Model>& GetModel() const { return _model; }
    const std::string& Caption() const { return _caption; }
    /// Whether an earlier row of the list shows a model of the same id: the caption shows red, so that the designer
    /// sees the second one and can mend or delete it.
    bool HasRepeatedId() const { return _repeatedId; }

protected:
    /// The caption, red for a repeated id, and the buttons that edit and delete the model.
    void DrawCaptionAndButtons()
    {
        if (_repeatedId)
            ImGui::TextColored(ImVec4(0.77f, 0.16f, 0.18f, 1), "%s", _caption.c_str());
        else
            ImGui::TextUnformatted(_caption.c_str());
        ImGui::SameLine();
        if (widgets::Button("Edit"))
            Handler_ClickEdit();
        ImGui::SameLine();
        if (widgets::Button("Delete"))
            Handler_ClickDelete();
    }

private:
    std::shared_ptr<Model> _model;
    std::string _caption;
    bool _repeatedId = false;
};

} // namespace editor
