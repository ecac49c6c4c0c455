/*
 * Makes and draws the buttons of the brush palette. A tile brush yields its button through a
 * factory that derives a short name from its first picture; drawing then lays out the icon or a
 * text button, frames it, records its place on the screen and hands the click back to the caller,
 * which decides what becomes current.
 */
#include "worldeditor/panels/brush_controller.h"

#include "engine/imgui/imgui_layer.h"
#include "world/ground/tile_brushes.h"
#include "worldeditor/panels/widget_map.h"

#include <imgui.h>

#include <stdexcept>

namespace editor {

std::string BrushName(std::string_view firstPicture)
{
    constexpr std::string_view Prefix = "tile_";
    std::string_view name = firstPicture;
    // "tile_paving_0" loses its prefix to become "paving_0", then its number to become "paving".
    // "tile_road_edge" ends as "road_edge", because what follows its last underscore is not all
    // digits.
    if (name.starts_with(Prefix))
        name.remove_prefix(Prefix.size());
    // The number after the last underscore tells the pictures of one brush apart.
    if (const std::size_t last = name.find_last_of('_'); last != std::string_view::npos && last + 1 < name.size() &&
                                                         name.find_first_not_of("0123456789", last + 1) == name.npos)
        name = name.substr(0, last);
    return std::string(name);
}

BrushController BrushController::ForTileBrush(const game::WorldEditorBrush& brush, engine::SpritePtr firstPicture)
{
    if (brush.variants.empty())
        throw std::out_of_range("a brush without pictures has no icon");
    // The brush keeps the full picture name, while the button shows the shortened one. The tile
    // brush is held by address, so it must outlive this button and its copies.
    return {std::move(firstPicture), BrushName(brush.variants.front()),
            EditorBrush{.type = EditableType::Tile, .name = brush.variants.front(), .tileBrush = &brush}};
}

BrushController::BrushController(engine::SpritePtr icon, std::string name, EditorBrush brush)
    : _icon(std::move(icon)), _name(std::move(name)), _brush(std::move(brush))
{
}

engine::Vec2 BrushController::IconSize() const
{
    if (!_icon)
        return {};
    const engine::Vec2 size = _icon->rect.Size();
    // A picture of 64 by 32 becomes 128 by 64. One without width falls back to a square, which
    // avoids dividing by zero.
    return {IconWidth, size.x > 0 ? IconWidth * size.y / size.x : IconWidth};
}

BrushController::Drawn BrushController::Draw(bool current) const
{
    // The address tells buttons of the same name apart for ImGui.
    ImGui::PushID(this);
    const engine::Vec2 size = IconSize();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    Drawn drawn;
    if (_icon) {
        // The icon is the button: an invisible button over the picture takes the click.
        drawn.clicked = ImGui::InvisibleButton(_name.c_str(), {size.x, size.y});
        // The invisible button has moved the cursor on; it goes back so that the picture lies over
        // the clickable area.
        ImGui::SetCursorScreenPos(at);
        engine::ImGuiSprite(*_icon, size);
    } else {
        drawn.clicked = ImGui::Button(_name.c_str(), {IconWidth, 0});
    }
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    drawn.hovered = ImGui::IsMouseHoveringRect(min, max);
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    if (current)
        draw.AddRect(min, max, ImGui::GetColorU32(ImGuiCol_ButtonActive), 0, 0, 3);
    else if (drawn.hovered)
        draw.AddRect(min, max, ImGui::GetColorU32(ImGuiCol_ButtonHovered), 0, 0, 2);
    if (WidgetMap::Exists() && engine::ImGuiLayer::Exists()) {
        const engine::ImGuiLayer& layer = engine::ImGuiLayer::Current();
        // ImGui's y runs downwards, so max.y is the lower edge: the lower left corner goes first,
        // then the upper right.
        WidgetMap::Current().Record(_name, {layer.ToScreen({min.x, max.y}), layer.ToScreen({max.x, min.y})});
    }
    ImGui::PopID();
    return drawn;
}

} // namespace editor
