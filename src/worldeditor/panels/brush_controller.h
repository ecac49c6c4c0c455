#pragma once

#include "engine/render/sprite.h"
#include "worldeditor/editor_data.h"

#include <string>
#include <string_view>

namespace game {
struct WorldEditorBrush;
}

namespace editor {

/// One button of the palette: its icon, the name that the search reads and the pointer shows, and the brush that a
/// click makes current.
class BrushController {
public:
    /// The icon's width; its height follows the picture's proportions.
    static constexpr float IconWidth = 128;

    /// A tile brush's button, shown by the brush's first picture. Throws `std::out_of_range` for a brush without one.
    static BrushController ForTileBrush(const game::WorldEditorBrush& brush, engine::SpritePtr firstPicture);

    BrushController(engine::SpritePtr icon, std::string name, EditorBrush brush);

    const engine::SpritePtr& Icon() const { return _icon; }
    const std::string& Name() const { return _name; }
    const EditorBrush& Brush() const { return _brush; }
    /// 128 wide and as high as the icon's proportions ask; nothing without an icon.
    engine::Vec2 IconSize() const;

    struct Drawn {
        bool clicked = false;
        bool hovered = false;
    };
    /// Draws the button in the current panel, framed while it is the current brush, and records it in the widget map
    /// under its name; answers whether it was clicked in this frame, and whether the pointer is over it.
    Drawn Draw(bool current) const;

private:
    engine::SpritePtr _icon;
    std::string _name;
    EditorBrush _brush;
};

/// A tile brush's name, from its first picture without "tile_" and the number: "paving" for "tile_paving_0".
std::string BrushName(std::string_view firstPicture);

} // namespace editor
