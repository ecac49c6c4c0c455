#pragma once

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {

/// A text with its glyphs chosen, ready to be set at any size and width.
struct ShapedText : MarkedText {
    ShapedText(std::string_view text, const TextStyle& style);

    FontPtr font;
    /// Offsets count from the pen position of the glyph's character.
    std::vector<ShapedGlyph> glyphs;
    /// For each character, in em.
    std::vector<float> advances;
};

struct PlacedCharacter {
    /// On the baseline, at the character's left side.
    Vec2 pen{};
    float width = 0;
    float size = 0;
};

struct TextLine {
    int firstCharacter = 0;
    /// Includes the spaces and the line break that end the line, which `bounds` does not.
    int characterCount = 0;
    Rect bounds;
};

/// Where the lines and characters of a text lie. There is always at least one line.
struct TextLayout {
    /// Breaks the text into lines no wider than `width`, with their top left corner at the origin.
    static TextLayout Flow(const ShapedText& text, const TextStyle& style, float fontSize, float width);
    /// Flows, shrinks and aligns the text in `box`, as its style asks.
    static TextLayout InBox(const ShapedText& text, const TextStyle& style, const Rect& box);

    Rect Bounds() const;

    std::vector<PlacedCharacter> characters;
    std::vector<TextLine> lines;
    float fontSize = 0;
    /// Whether a word was too long for a line of its own.
    bool splitsWord = false;
};

/// Where an inline sprite lies, in em from its pen position.
Rect InlineSpriteArea(const Sprite& sprite);
/// How much a character's strokes grow on each side, in em.
float WeightOf(const CharacterFormat& format, const TextStyle& style);

} // namespace engine
