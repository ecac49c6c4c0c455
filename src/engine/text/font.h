#pragma once

#include "engine/render/art_source.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class Typeface;

/// One glyph of a shaped text. Lengths are in em, which is the font size.
struct ShapedGlyph {
    std::uint32_t id = 0;
    /// The index of the character that it stands for.
    int character = 0;
    Vec2 offset{};
    float advance = 0;
};

/// A glyph's distance field in the font's atlas.
struct GlyphImage {
    /// Null for a glyph with no ink.
    const Texture* page = nullptr;
    /// In em from the pen, with the margin that outlines and shadows spread into.
    Rect area;
    Rect uv;
};

/// A typeface and the distance fields of its glyphs. A field serves every size, outline and shadow. Those of the
/// digits and of the signs that counters show are made with the font, and any other when its glyph is first drawn. The
/// font may be made on any thread, and is then used on one.
class Font {
public:
    /// How far a field reaches beyond the glyph, in em. An outline and a shadow's softness must fit into it.
    static constexpr float Reach = 14.0f / 64;

    /// `file` is the content of a TrueType or OpenType file. Throws when it is neither.
    explicit Font(std::string file);
    ~Font();

    /// The font of texts that name none.
    static FontPtr Default();

    /// Above the baseline, in em.
    float Ascent() const;
    /// Below the baseline, in em, as a positive number.
    float Descent() const;

    /// The glyphs of `text` with their kerning, left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    const GlyphImage& Image(std::uint32_t glyph);
    /// A patch that lies wholly inside a glyph, for underlines.
    const GlyphImage& SolidImage();

    /// Draws distance fields, given vertices whose `extra` comes from `EdgeParameters`.
    const Material& FieldMaterial() const { return *_material; }
    /// Puts the edge `grow` em outside the glyph's own, and blurs it over `softness` em.
    static Vec4 EdgeParameters(float grow, float softness);

private:
    GlyphImage Store(const Bitmap& field, const Rect& area);

    std::unique_ptr<Typeface> _typeface;
    MaterialPtr _material;
    std::unordered_map<std::uint32_t, GlyphImage> _images;
    std::optional<GlyphImage> _solid;

    // Fields are put on the last page in rows.
    std::vector<TexturePtr> _pages;
    glm::ivec2 _nextCorner{};
    int _rowHeight = 0;
};

} // namespace engine
