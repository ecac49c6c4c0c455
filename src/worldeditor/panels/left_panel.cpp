/*
 * Sorts the world's ground brushes into two tabs, and runs the palette that shows them with the
 * tabs added later. Tab clicks, search edits and added tabs all lead to updateContent, which
 * refills _currentContent with pointers into the entries of _tabs. Those pointers go stale when
 * _tabs or a tab's entries change, so such a change has to be followed by updateContent. Each
 * frame PlaceWindow sets the position and size, and DrawContents draws the buttons and passes a
 * click on to the shared EditorData.
 */
#include "worldeditor/panels/left_panel.h"

#include "engine/base/log.h"
#include "engine/imgui/imgui_layer.h"
#include "world/ground/tile_brushes.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/panels/name_filter.h"
#include "worldeditor/panels/top_panel.h"
#include "worldeditor/panels/widget_map.h"
#include "worldeditor/panels/widgets.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <utility>

namespace editor {
namespace {

// The time of a whole slide: at 60 frames a second _hidden moves by (1/60) / 0.25, about 0.067 a
// frame, and so takes 15 frames from 0 to 1.
constexpr float SlideSeconds = 0.25f;

// The icon is not compared, so a brush chosen from a button without an icon still matches the
// button that replaces it once the icons are rendered.
bool SameBrush(const EditorBrush& a, const EditorBrush& b)
{
    return a.type == b.type && a.name == b.name && a.tileBrush == b.tileBrush;
}

} // namespace

std::vector<PaletteTab> BrushTabs(const std::vector<std::shared_ptr<const game::WorldEditorBrushConfig>>& brushes,
                                  const std::function<engine::SpritePtr(const std::string&)>& picture)
{
    // Both tabs are returned even when empty, so grounds stay at index 0 and roads at index 1.
    PaletteTab grounds{.title = "Grounds"}, roads{.title = "Roads"};
    for (std::size_t i = 0; i < brushes.size(); ++i) {
        const game::WorldEditorBrush& brush = brushes[i]->WorldEditorBrush;
        if (brush.type != game::BRUSH_TYPE::TILE && brush.type != game::BRUSH_TYPE::ROAD)
            continue;
        // This has to come before variants.front() below, which is undefined on an empty vector.
        if (brush.variants.empty()) {
            engine::Log::Warning("The world's brush {} has no pictures, and the palette leaves it out", i);
            continue;
        }
        PaletteTab& tab = brush.type == game::BRUSH_TYPE::TILE ? grounds : roads;
        tab.entries.push_back(BrushController::ForTileBrush(brush, picture(brush.variants.front())));
    }
    return {std::move(grounds), std::move(roads)};
}

LeftPanelController::LeftPanelController(std::vector<PaletteTab> tabs) : _tabs(std::move(tabs))
{
    // With no tabs this shows nothing but leaves the index at 0, so the first tab added later
    // becomes the shown one.
    updateContent(0);
}

int LeftPanelController::WindowFlags() const
{
    return ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
           ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollbar;
}

void LeftPanelController::PlaceWindow()
{
    // While there is no editor data the bars count as shown.
    const bool hide = BaseMonoController::EditorData() && BaseMonoController::EditorData()->BarsHidden;
    const float step = ImGui::GetIO().DeltaTime / SlideSeconds;
    // The clamp ends the slide at either side, and a change of direction halfway continues from
    // where the palette is.
    _hidden = std::clamp(_hidden + (hide ? step : -step), 0.f, 1.f);
    // Fast at first and slow towards fully hidden: at _hidden 0.5 this gives 1 - 0.25 = 0.75,
    // which puts the window at x = -0.75 * 300 = -225.
    const float eased = 1 - (1 - _hidden) * (1 - _hidden);
    const float top = TopPanelController::Height();
    ImGui::SetNextWindowPos({-eased * (Width + 4), top});
    // The height stops at 0 when the display is lower than the top bar, as a negative size has
    // another meaning to ImGui.
    ImGui::SetNextWindowSize({Width, std::max(ImGui::GetIO().DisplaySize.y - top, 0.f)});
}

int LeftPanelController::AddTab(PaletteTab tab)
{
    _tabs.push_back(std::move(tab));
    // The buttons shown point into the tabs, which may have moved.
    updateContent(_currentIndex);
    return int(_tabs.size()) - 1;
}

void LeftPanelController::handler_searchChanged(std::string text)
{
    _search = std::move(text);
    updateContent(_currentIndex);
}

void LeftPanelController::updateContent(int index)
{
    // Kept even when it is no tab's index, so that a tab added later at that index is shown.
    _currentIndex = index;
    // Cleared before prepare runs, since prepare may replace the entries that these pointers refer
    // to.
    _currentContent.clear();
    if (index < 0 || std::size_t(index) >= _tabs.size())
        return;
    // The function is taken out of the tab before it is called, so it runs once at most, even if
    // it throws, and it may overwrite the tab freely while it runs.
    if (PaletteTab& tab = _tabs[std::size_t(index)]; tab.prepare)
        std::exchange(tab.prepare, nullptr)(tab);
    // An empty search text matches every name, so the whole tab is shown.
    for (const BrushController& entry : _tabs[std::size_t(index)].entries)
        if (ContainsIgnoringCase(entry.Name(), _search))
            _currentContent.push_back(&entry);
}

void LeftPanelController::handler_brushSelect(const BrushController& brush)
{
    EditorData* data = BaseMonoController::EditorData();
    if (!data)
        return;
    // The brush belongs to an entry of a tab, and both its kind and the brush itself go to the
    // editor data; without that data a click changes nothing.
    data->EditableType = brush.Brush().type;
    data->SetCurrentBrush(brush.Brush());
}

void LeftPanelController::DrawContents()
{
    // The tabs, as many to a line as fit.
    const float right = ImGui::GetWindowContentRegionMax().x;
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        const std::string& title = _tabs[i].title;
        if (i > 0) {
            // The button's width is worked out before it is drawn: its caption and the frame
            // padding on both sides. If that would pass the right edge, NewLine undoes the
            // SameLine.
            const float width = ImGui::CalcTextSize(title.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
            ImGui::SameLine();
            if (ImGui::GetCursorPosX() + width > right)
                ImGui::NewLine();
        }
        // Remembered before the button is drawn, because a click changes _currentIndex at once and
        // the push and pop of the colour must still pair up.
        const bool shown = int(i) == _currentIndex;
        if (shown)
            ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetColorU32(ImGuiCol_ButtonActive));
        // ImGui does not show what follows "##" but counts it in the button's identity, so two
        // tabs with the same title stay apart.
        const std::string label = title + "##tab" + std::to_string(i);
        if (widgets::Button(label.c_str()))
            handler_tabClick(int(i));
        if (shown)
            ImGui::PopStyleColor();
    }

    ImGui::SetNextItemWidth(-1);
    // The field edits a copy, so _search changes only through the handler, which also filters the
    // buttons again.
    if (std::string search = _search; ImGui::InputTextWithHint("##Search", "Search", &search))
        handler_searchChanged(std::move(search));
    if (WidgetMap::Exists() && engine::ImGuiLayer::Exists()) {
        // ImGui gives the rectangle of the last item, so this must directly follow the search
        // field. As its y grows downwards, {min.x, max.y} is the lower left corner.
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        const engine::ImGuiLayer& layer = engine::ImGuiLayer::Current();
        WidgetMap::Current().Record("Search", {layer.ToScreen({min.x, max.y}), layer.ToScreen({max.x, min.y})});
    }

    // The buttons, two to a line, over the line that names the one under the pointer.
    const float nameHeight = ImGui::GetTextLineHeightWithSpacing() + ImGui::GetStyle().ItemSpacing.y;
    std::string hovered;
    const EditorData* data = BaseMonoController::EditorData();
    const BrushController* clicked = nullptr;
    // A negative height makes the child fill the window except for that much at the bottom, where
    // the name goes.
    if (ImGui::BeginChild("Buttons", {0, -nameHeight})) {
        const float columnRight = ImGui::GetWindowContentRegionMax().x;
        for (std::size_t i = 0; i < _currentContent.size(); ++i) {
            const BrushController& entry = *_currentContent[i];
            if (i > 0) {
                ImGui::SameLine();
                if (ImGui::GetCursorPosX() + entry.IconSize().x > columnRight)
                    ImGui::NewLine();
            }
            const bool current = data && data->currentBrush() && SameBrush(*data->currentBrush(), entry.Brush());
            const BrushController::Drawn drawn = entry.Draw(current);
            if (drawn.hovered && ImGui::IsWindowHovered())
                hovered = entry.Name();
            if (drawn.clicked)
                clicked = &entry;
        }
        if (_currentContent.empty())
            ImGui::TextDisabled(_search.empty() ? "Nothing here" : "Nothing by that name");
    }
    // ImGui needs EndChild whatever BeginChild returned, so it stands outside the if.
    ImGui::EndChild();
    _spriteName = std::move(hovered);
    ImGui::TextUnformatted(_spriteName.c_str());
    // Chosen after drawing, as the choice may change what is shown.
    if (clicked)
        handler_brushSelect(*clicked);
}

} // namespace editor
