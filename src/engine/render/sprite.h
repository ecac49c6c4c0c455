#pragma once

#include "engine/base/math.h"
#include "engine/render/texture.h"

#include <string>
#include <vector>

namespace engine {

struct Mesh;

/// The margins of a nine-slice sprite that keep their size when it is stretched, in its pixels.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const Border&) const = default;
};

/// A named part of a texture.
struct Sprite {
    /// All of `texture`, with the pivot in the middle.
    static std::shared_ptr<const Sprite> Of(TexturePtr texture);

    /// In world units.
    Vec2 Size() const { return rect.Size() / pixelsPerUnit; }
    /// What the sprite covers when its pivot lies at the origin. Every sprite drawn asks, so it is at hand.
    Rect Bounds() const
    {
        const Vec2 size = Size();
        return {-pivot * size, size - pivot * size};
    }
    Rect Uv() const
    {
        const Vec2 textureSize = texture->Size();
        return {rect.min / textureSize, rect.max / textureSize};
    }

    std::string name;
    TexturePtr texture;
    /// In pixels of `Texture::Size`, from the texture's bottom left corner.
    Rect rect;
    /// From (0, 0) at the bottom left of `rect` to (1, 1) at its top right.
    Vec2 pivot{0.5f};
    Border border;
    float pixelsPerUnit = 1;
    /// The corners, anticlockwise, of a convex polygon within `rect` outside which every texel that drawing it whole
    /// reads is wholly transparent, from (0, 0) at the rectangle's bottom left to (1, 1) at its top right: such a
    /// sprite drawn whole with the plain material covers that polygon instead of its rectangle, which spares the pixels
    /// of its transparent corners. Empty draws the rectangle.
    std::vector<Vec2> outline;

    /// No outline has more corners than this.
    static constexpr std::size_t MostOutlineCorners = 12;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Covers `area` with the sprite's nine slices. Borders are drawn at `scale` times their size, and shrink where the
/// area is too small for them.
void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& area, float scale = 1);

/// The same, but what lies between the borders is repeated instead of stretched.
void AddTiled(Mesh& mesh, const Sprite& sprite, const Rect& area, float scale = 1);

} // namespace engine
