#include "worldeditor/panels/editor_view_manager.h"

#include "engine/base/log.h"
#include "engine/imgui/imgui_layer.h"
#include "worldeditor/editor_data.h"
#include "worldeditor/editor_system_controller.h"
#include "worldeditor/panels/left_panel.h"
#include "worldeditor/panels/top_panel.h"
#include "worldeditor/panels/widget_map.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>

namespace editor {
namespace {

constexpr float DefaultWidth = 420;
constexpr float DefaultHeight = 480;
/// The collapse and close buttons of a title, and its padding.
constexpr float TitleButtonsWidth = 90;

void Say(std::string text)
{
    if (EditorData* data = BaseMonoController::EditorData())
        data->SetStatus(std::move(text));
}

/// Adds the part of the current window that its backdrop paints wholly opaque, in whole screen pixels from the bottom
/// left: all of it but its rounded corners, as two bands that cross, one short of the corners across and one up. Its
/// straight edges are opaque to their last pixel, the smoothing of their outline reaching outwards; nothing for a
/// window whose backdrop lets the world through.
void AddOpaqueArea(int flags, std::vector<engine::Rect>& into)
{
    const ImGuiStyle& style = ImGui::GetStyle();
    // A window that ImGui holds back for a frame while it measures itself draws nothing yet.
    if (flags & ImGuiWindowFlags_NoBackground || ImGui::IsWindowCollapsed() || ImGui::GetCurrentWindowRead()->Hidden ||
        style.Alpha < 1 || style.Colors[ImGuiCol_WindowBg].w < 1)
        return;
    // The smoothing of a rounded corner reaches a pixel beyond its arc.
    const float corner = std::ceil(style.WindowRounding) + 1;
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    const engine::ImGuiLayer& layer = engine::ImGuiLayer::Current();
    const auto add = [&](float acrossInset, float upInset) {
        const glm::vec2 topLeft = layer.ToScreen({position.x + acrossInset, position.y + upInset});
        const glm::vec2 bottomRight =
            layer.ToScreen({position.x + size.x - acrossInset, position.y + size.y - upInset});
        const engine::Rect area{glm::ceil(glm::vec2(topLeft.x, bottomRight.y)),
                                glm::floor(glm::vec2(bottomRight.x, topLeft.y))};
        if (area.min.x < area.max.x && area.min.y < area.max.y)
            into.push_back(area);
    };
    add(corner, 0);
    add(0, corner);
}

} // namespace

EditorViewManager::EditorViewManager() = default;
EditorViewManager::~EditorViewManager() = default;

void EditorViewManager::Register(EDITOR_PANELS kind, Factory make)
{
    _factories[std::size_t(kind)] = std::move(make);
}

NamedPanel* EditorViewManager::ShowPanel(EDITOR_PANELS kind, EditorPanel* owner)
{
    EditorViewManager& manager = Current();
    if (IsListRow(kind)) {
        Say(PanelName(kind) + " is a row of a list, which its panel makes");
        return nullptr;
    }
    const Factory& make = manager._factories[std::size_t(kind)];
    if (!make) {
        Say(PanelName(kind) + " is not built yet");
        return nullptr;
    }
    std::unique_ptr<NamedPanel> panel = make();
    panel->_owner = owner;
    NamedPanel& shown = *panel;
    manager._panels.push_back(std::move(panel));
    return &shown;
}

EditorPanel& EditorViewManager::AddBar(std::unique_ptr<EditorPanel> bar)
{
    return *_bars.emplace_back(std::move(bar));
}

std::vector<EditorPanel*> EditorViewManager::OpenPanels() const
{
    std::vector<EditorPanel*> open;
    for (const auto& panel : _panels)
        open.push_back(panel.get());
    return open;
}

bool EditorViewManager::IsEditPanelOpen() const
{
    return std::ranges::any_of(_panels, [](const auto& panel) { return panel->IsEditPanel(); });
}

NamedPanel* EditorViewManager::Find(EDITOR_PANELS kind) const
{
    for (const auto& panel : _panels)
        if (auto* named = dynamic_cast<NamedPanel*>(panel.get()); named && named->Kind() == kind)
            return named;
    return nullptr;
}

void EditorViewManager::DrawFrame()
{
    engine::ImGuiLayer& layer = engine::ImGuiLayer::Current();
    if (!layer.BeginFrame())
        return;
    if (WidgetMap::Exists())
        WidgetMap::Current().BeginFrame();
    _hidden.clear();
    for (const auto& bar : _bars)
        if (bar->IsShown())
            DrawPanel(*bar);
    // A panel may open another while it is drawn, which is drawn from the next frame on.
    for (std::size_t i = 0, count = _panels.size(); i < count; ++i)
        if (_panels[i]->IsShown())
            DrawPanel(*_panels[i]);
    if (WidgetMap::Exists())
        WidgetMap::Current().EndFrame();
    layer.EndFrame();
    CloseMarked();
    Drawn.Raise(_hidden);
}

std::string EditorPanel::Title() const
{
    return PanelTitle(Name());
}

void EditorPanel::PlaceWindow()
{
    if (const std::optional<Placement> place = FirstPlacement()) {
        ImGui::SetNextWindowPos({place->x, place->y}, ImGuiCond_Appearing);
        if (place->width > 0)
            ImGui::SetNextWindowSize({place->width, place->height}, ImGuiCond_Appearing);
    } else {
        // Over the map beside the palette, clear of both bars.
        constexpr float Margin = 12;
        ImGui::SetNextWindowPos({LeftPanelController::Width + Margin, TopPanelController::Height() + Margin},
                                ImGuiCond_Appearing);
        ImGui::SetNextWindowSize({DefaultWidth, DefaultHeight}, ImGuiCond_Appearing);
    }
}

void EditorViewManager::DrawPanel(EditorPanel& panel)
{
    const std::string name = panel.Name();
    panel.PlaceWindow();
    // Wide enough for the whole title, and the buttons beside it.
    const float titleWidth = ImGui::CalcTextSize(panel.Title().c_str()).x + TitleButtonsWidth;
    ImGui::SetNextWindowSizeConstraints({titleWidth, 0}, {FLT_MAX, FLT_MAX});
    // The address tells two open panels of one name apart, for ImGui; the title shows the name alone.
    const std::string title = fmt::format("{}##{}", panel.Title(), static_cast<const void*>(&panel));
    bool open = true;
    const bool closable = panel.IsEditPanel();
    if (ImGui::Begin(title.c_str(), closable ? &open : nullptr, panel.WindowFlags())) {
        AddOpaqueArea(panel.WindowFlags(), _hidden);
        WidgetMap::Scope scope(name);
        try {
            panel.DrawContents();
        } catch (const std::exception& error) {
            // What the panel left open is closed, so that one fault costs its frame and not the editor.
            engine::Log::Error("{}: {}", panel.Title(), error.what());
            ImGui::ErrorCheckEndWindowRecover(nullptr);
        }
    }
    ImGui::End();
    if (!open)
        panel.Close();
}

void EditorViewManager::CloseMarked()
{
    // Closing a panel closes those that it opened, and theirs.
    bool marked = true;
    while (marked) {
        marked = false;
        for (const auto& panel : _panels)
            if (!panel->IsClosing() && panel->Owner() && panel->Owner()->IsClosing()) {
                panel->Close();
                marked = true;
            }
    }
    std::erase_if(_panels, [](const auto& panel) { return panel->IsClosing(); });
}

} // namespace editor
