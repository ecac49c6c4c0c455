#pragma once

#include "engine/render/mesh.h"
#include "engine/text/text_layout.h"

#include <limits>

namespace engine {

class Painter;

/// A rich text in a box: what a label holds. Setters are cheap, and do nothing when nothing changes; the text is laid
/// out when something is asked of it, and its glyphs are made when it is drawn.
///
/// Characters are counted without the tags. Positions are in the box's coordinates.
class TextBlock {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    const Rect& Box() const { return _box; }
    void SetBox(const Rect& box);

    /// Shows only the first characters, each where it will be once all are shown.
    void SetVisibleCharacters(int count);
    int VisibleCharacters() const { return _visibleCharacters; }
    int CharacterCount() const;

    /// The room that the text needs at its full size, when it wraps at `width`.
    Vec2 PreferredSize(float width = std::numeric_limits<float>::infinity()) const;
    const TextLayout& Layout() const;
    /// All that is drawn lies within this, outlines and shadows included.
    Rect DrawnBounds() const;

    const std::vector<TextLink>& Links() const;
    const TextLink* LinkAt(Vec2 point) const;
    /// A line without width before the character at `index`, or after the last one.
    Rect CaretAt(int index) const;
    /// The index of the caret position nearest to `point`.
    int CaretIndexAt(Vec2 point) const;

    /// `color` is that of the letters; its alpha also fades outline, shadow and sprites.
    void Draw(Painter& painter, Color color) const;

    /// Makes the distance fields of its glyphs, and of those of `more` in its font, which its first drawing would
    /// otherwise make in the middle of a frame.
    void MakeGlyphs(std::u32string_view more = {}) const;

private:
    /// Quads of one texture that are tinted alike.
    struct Piece {
        enum class Kind { Decoration, Letters, Sprite };

        Kind kind;
        const Texture* texture;
        Mesh mesh;
    };

    enum class Layer { Shadow, Outline, Face };

    const ShapedText& Shaped() const;
    void BuildPieces() const;
    void AddGlyphs(Layer layer) const;
    void AddUnderlines() const;
    void AddSprites() const;
    void AddField(Layer layer, const GlyphImage& image, const Rect& area, int character) const;
    Mesh& MeshFor(Piece::Kind kind, const Texture* texture) const;
    int ShownCount() const;

    std::string _text;
    TextStyle _style;
    Rect _box;
    int _visibleCharacters = AllCharacters;

    // Each is made from the one before, on demand.
    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<TextLayout> _layout;
    mutable std::optional<std::vector<Piece>> _pieces;
};

} // namespace engine
