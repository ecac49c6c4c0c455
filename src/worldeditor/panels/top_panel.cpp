/*
 * Draws the bar in two rows, the buttons with the name filter and the status line below, and
 * slides it in and out. PlaceWindow moves the slide on by the frame's time and must run before the
 * window begins, since it sets the position of the next window. The buttons pass their work on: to
 * the save controller, the settings panel, the view manager, or the buildings' controller through
 * ChangeStages. The status text is read afresh from the editor's data in each frame, so a handler
 * only has to set it there.
 */
#include "worldeditor/panels/top_panel.h"

#include "engine/imgui/imgui_layer.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/layers/key_objects_edit_controller.h"
#include "worldeditor/layers/object_filter.h"
#include "worldeditor/panels/editor_view_manager.h"
#include "worldeditor/panels/settings_panel.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/panels/widgets.h"
#include "worldeditor/save_controller.h"
#include "worldeditor/world_editor_controller.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace editor {
namespace {

/// The bar slides out or in over this long.
constexpr float SlideSeconds = 0.25f;
constexpr float SearchWidth = 200;
/// What the status line says once the stages have changed; the key objects' file keeps them only once saved.
constexpr std::string_view StagesChanged = "Stages changed: saved with keyObjects.json";

/// The panels of each kind of element, with their captions.
constexpr std::pair<EDITOR_PANELS, const char*> KindPanels[] = {
    {EDITOR_PANELS::EditKOPanel, "Buildings"},   {EDITOR_PANELS::EditLZPanel, "Lock zones"},
    {EDITOR_PANELS::EditPathPanel, "Paths"},     {EDITOR_PANELS::CreateRoofPanel, "Roofs"},
    {EDITOR_PANELS::CreateLightPanel, "Lights"}, {EDITOR_PANELS::CreateSoundPanel, "Sounds"},
};

} // namespace

// Both rows, the gap between them and the padding above and below. With a padding of 8, buttons 19
// high, a spacing of 4 and text 13 high it is 16 + 19 + 4 + 13 = 52. The settings panel places
// itself by this too, so a new row in DrawContents has to be added here.
float TopPanelController::Height()
{
    const ImGuiStyle& style = ImGui::GetStyle();
    return 2 * style.WindowPadding.y + ImGui::GetFrameHeight() + style.ItemSpacing.y + ImGui::GetTextLineHeight();
}

// PlaceWindow alone decides where the bar is, so dragging and resizing are off and no position is
// stored between runs. A click on the bar does not raise it above the other panels.
int TopPanelController::WindowFlags() const
{
    return ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
           ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
}

void TopPanelController::PlaceWindow()
{
    const EditorData& data = EditorBaseController::SystemController().EditorData();
    const bool hide = data.BarsHidden || EditorViewManager::Current().IsEditPanelOpen();
    // The share of the whole slide that this frame covers: 0.05 s of 0.25 s is 0.2, so five such
    // frames move the bar all the way at any frame rate.
    const float step = ImGui::GetIO().DeltaTime / SlideSeconds;
    // The clamp stops the slide at either end, and a change of direction halfway goes on from
    // where the bar is.
    _hidden = std::clamp(_hidden + (hide ? step : -step), 0.f, 1.f);
    // Out-quad, as the game's own bars slide.
    const float eased = 1 - (1 - _hidden) * (1 - _hidden);
    // Halfway through, at 0.5, the eased share is 1 - 0.25 = 0.75 of the way. The 4 extra pixels
    // take a hidden bar clear of the screen's edge.
    ImGui::SetNextWindowPos({0, -eased * (Height() + 4)});
    ImGui::SetNextWindowSize({ImGui::GetIO().DisplaySize.x, Height()});
}

void TopPanelController::DrawContents()
{
    if (widgets::Button("Menu"))
        _settings.SetShown(!_settings.IsShown());
    ImGui::SameLine();
    if (widgets::Button("Save"))
        Handler_QuickSave();
    ImGui::SameLine();
    ImGui::TextDisabled("|");
    for (const auto& [panel, caption] : KindPanels) {
        ImGui::SameLine();
        if (widgets::Button(caption))
            OpenPanel(panel);
    }
    ImGui::SameLine();
    ImGui::TextDisabled("|");
    ImGui::SameLine();
    if (widgets::Button("Last stages"))
        Handler_UpgradeAll();
    ImGui::SameLine();
    if (widgets::Button("First stages"))
        Handler_ClickRestUpgrades();
    ImGui::SameLine();
    ImGui::TextDisabled("|");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(SearchWidth);
    // True in each frame in which the text changed, so the filter follows the typing. An emptied
    // field passes an empty text, which every name contains.
    if (ImGui::InputTextWithHint("##filter", "Filter by name", &_search))
        Handler_SearchChanged(_search);
    // The filter is drawn by ImGui directly and not by a widget that records itself, so its area
    // is recorded here, while it is still the last item. ImGui's y grows downwards: the bottom
    // left corner is the smallest x with the largest y.
    if (WidgetMap::Exists() && engine::ImGuiLayer::Exists()) {
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        const engine::ImGuiLayer& layer = engine::ImGuiLayer::Current();
        WidgetMap::Current().Record("Filter", {layer.ToScreen({min.x, max.y}), layer.ToScreen({max.x, min.y})});
    }
    // The status line, under the buttons.
    const std::string& status = EditorBaseController::SystemController().EditorData().Status();
    // Drawn unformatted, because a status can quote what the designer typed, percent signs
    // included.
    ImGui::TextUnformatted(status.c_str());
}

void TopPanelController::Handler_QuickSave()
{
    // The save says "World Saved", or what failed, in the status line.
    EditorBaseController::SystemController().SaveController().Save();
}

namespace {

/// Sets the stages by `change` and builds the world again, when the editor has buildings at all.
void ChangeStages(void (KeyObjectsEditController::*change)())
{
    IEditorSystemController& system = EditorBaseController::SystemController();
    WorldEditorController& world = system.WorldEditorController();
    // Asked before GetController, so an editor without buildings does nothing and its status line
    // stays as it was.
    if (!world.HasController(EditableType::KeyObject))
        return;
    // A cast to a reference throws std::bad_cast if the controller registered for buildings is of
    // another type.
    auto& buildings = dynamic_cast<KeyObjectsEditController&>(world.GetController(EditableType::KeyObject));
    (buildings.*change)();
    system.SaveController().Edited(SaveType::KeyObjects);
    // Follows the change of stages, so that the world is built with the new ones.
    world.BuildController().HandlerReload();
    system.EditorData().SetStatus(std::string(StagesChanged));
}

} // namespace

void TopPanelController::Handler_UpgradeAll()
{
    ChangeStages(&KeyObjectsEditController::UpgradeAll);
}

void TopPanelController::Handler_ClickRestUpgrades()
{
    ChangeStages(&KeyObjectsEditController::ResetAll);
}

void TopPanelController::Handler_SearchChanged(const std::string& text)
{
    FilterObjectsByName(EditorBaseController::SystemController().WorldEditorController().InstantiatedObjects(), text);
}

void TopPanelController::OpenPanel(EDITOR_PANELS panel)
{
    // The bar takes a quarter of a second to slide away, and its buttons can still be pressed
    // meanwhile; such a press is ignored here.
    if (!EditorViewManager::Current().IsEditPanelOpen())
        EditorViewManager::ShowPanel(panel);
}

} // namespace editor
