/*
 * Finds unsaved edits by comparing the text the document would write with the files on disk, and
 * runs the question asked before leaving. Ask keeps the callbacks, and Draw shows the modal and
 * acts on the answer. A stored _leave is what marks a question as pending, so clearing it ends the
 * question.
 */
#include "worldeditor/panels/unsaved_edits.h"

#include "model/world/world_files.h"
#include "worldeditor/model/editor_model.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/panels/widgets.h"

#include <imgui.h>

#include <fstream>
#include <sstream>

namespace editor {
namespace {

constexpr const char* QuestionTitle = "Unsaved edits";

/// None for a file that cannot be read, which then differs from any document.
std::optional<std::string> ReadText(const std::filesystem::path& file)
{
    // Binary, so that no line ending is translated before the comparison.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

bool HasUnsavedEdits(const EditorModel& document, const std::filesystem::path& worldFolder)
{
    for (const game::WorldFile file : game::AllWorldFiles)
        if (ReadText(worldFolder / game::FileNameOf(file)) != game::WorldFileText(document.WorldModel(), file))
            return true;
    return false;
}

void UnsavedEditsQuestion::Ask(std::function<bool()> hasEdits, std::function<bool()> save, std::function<void()> leave)
{
    // A second request while one is pending is dropped: the first action stands.
    if (IsAsking())
        return;
    if (!hasEdits()) {
        leave();
        return;
    }
    _save = std::move(save);
    _leave = std::move(leave);
    _opened = false;
}

void UnsavedEditsQuestion::Draw()
{
    if (!IsAsking())
        return;
    if (!_opened) {
        // Opened once per question; the modal is then drawn in each frame.
        ImGui::OpenPopup(QuestionTitle);
        _opened = true;
    }
    const ImVec2 middle = ImGui::GetMainViewport()->GetCenter();
    ImGui::SetNextWindowPos(middle, ImGuiCond_Appearing, {0.5f, 0.5f});
    if (!ImGui::BeginPopupModal(QuestionTitle, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        // A popup closed by other means than its buttons counts as Cancel.
        _leave = nullptr;
        return;
    }
    WidgetMap::Scope scope(QuestionTitle);
    ImGui::TextUnformatted("The world has edits that are not saved.");
    ImGui::TextUnformatted("Save them before leaving?");
    ImGui::Spacing();
    std::function<void()> leave;
    if (widgets::Button("Save")) {
        // After a failed save `leave` stays empty, so the question closes and the editor stays.
        if (_save())
            leave = _leave;
        _leave = nullptr;
    }
    ImGui::SameLine();
    if (widgets::Button("Discard")) {
        leave = _leave;
        _leave = nullptr;
    }
    ImGui::SameLine();
    if (widgets::Button("Cancel"))
        _leave = nullptr;
    if (!_leave)
        ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    // Runs last, when the popup has been ended and the question cleared.
    if (leave)
        leave();
}

} // namespace editor
