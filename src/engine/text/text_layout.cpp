/*
 * Turns marked-up text into lines of placed characters in two stages. ShapedText picks glyphs and
 * advances in em, independent of size, so one shaped text can be flowed again and again at other
 * sizes without shaping it anew. Flow sets it from the origin downwards, with y growing upwards,
 * so all lines but the first have a negative top. InBox tries sizes by flowing, then moves the
 * chosen layout into the box.
 */
#include "engine/text/text_layout.h"

#include <limits>

namespace engine {
namespace {

constexpr float BoldWeight = 0.018f;
constexpr float SpriteHeight = 1.1f;
constexpr float SpriteCentreHeight = 0.36f;
constexpr float SpriteMargin = 0.05f;

/// So that a text fits the very size that it was measured to need.
constexpr float Tolerance = 0.01f;
constexpr int AutoSizeSteps = 7;

bool IsBlank(char32_t character)
{
    return character == ' ' || character == '\n';
}

/// Sets one text at one size, line after line.
class Typesetter {
public:
    // Keeps a reference to `text`, which must outlive the typesetter. Widths are fixed here from
    // each character's own size, so a line can mix sizes.
    Typesetter(const ShapedText& text, const TextStyle& style, float fontSize)
        : _text(text), _count(int(text.characters.size())), _lineGap(style.lineSpacing * fontSize)
    {
        _layout.fontSize = fontSize;
        for (int i = 0; i < _count; ++i) {
            const float size = std::max(text.formats[i].size.At(fontSize), 0.f);
            _layout.characters.push_back({.width = text.advances[i] * size, .size = size});
        }
    }

    // Moves the layout out, so a typesetter can be used only once.
    TextLayout Flow(float width)
    {
        for (int first = 0, end = 0; first < _count; first = end) {
            end = EndOfLine(first, width);
            AddLine(first, end);
        }
        // An empty text, or the empty line after a final line break, still gets a line; Bounds()
        // relies on there being one.
        if (_count == 0 || _text.characters.back() == '\n')
            AddLine(_count, _count);
        return std::move(_layout);
    }

private:
    // Returns the index after the line's last character. It is always greater than `first`, since
    // even a character wider than the line is placed, so Flow always moves on.
    int EndOfLine(int first, float width)
    {
        int lastBreak = first;
        float x = 0;
        for (int i = first; i < _count; ++i) {
            const char32_t character = _text.characters[i];
            if (character == '\n')
                return i + 1;
            x += _layout.characters[i].width;
            // Spaces may hang over the edge. With characters 3 wide and a width of 10, "ab cd"
            // reaches 12 at the 'c' and breaks before it, while "abcd" has no earlier break and is
            // split before the 'd'.
            if (x > width + Tolerance && character != ' ' && i > first) {
                _layout.splitsWord |= lastBreak == first;
                return lastBreak == first ? i : lastBreak;
            }
            // A dash that starts a word is a minus sign, and stays with its number.
            if (character == ' ' || (character == '-' && i > first && _text.characters[i - 1] != ' '))
                lastBreak = i + 1;
        }
        return _count;
    }

    void AddLine(int first, int end)
    {
        // The largest character sets the line's height; a line without characters takes the
        // layout's own size.
        float size = first == end ? _layout.fontSize : 0;
        for (int i = first; i < end; ++i)
            size = std::max(size, _layout.characters[i].size);
        const float top = _layout.lines.empty() ? 0 : _layout.lines.back().bounds.min.y - _lineGap;
        const float baseline = top - _text.font->Ascent() * size;

        float x = 0;
        float inkEnd = 0;
        for (int i = first; i < end; ++i) {
            PlacedCharacter& placed = _layout.characters[i];
            // A raised or lowered character moves its pen only; the line's bounds stay as they
            // are.
            placed.pen = {x, baseline + _text.formats[i].rise.At(_layout.fontSize)};
            x += placed.width;
            if (!IsBlank(_text.characters[i]))
                inkEnd = x;
        }
        _layout.lines.push_back({first, end - first, {{0, baseline - _text.font->Descent() * size}, {inkEnd, top}}});
    }

    const ShapedText& _text;
    int _count;
    float _lineGap;
    TextLayout _layout;
};

// A split word counts as not fitting even when the bounds do, so automatic sizing shrinks the text
// until its words are whole.
bool Fits(const TextLayout& layout, Vec2 room)
{
    const Vec2 size = layout.Bounds().Size();
    return !layout.splitsWord && size.x <= room.x + Tolerance && size.y <= room.y + Tolerance;
}

TextLayout LargestThatFits(const ShapedText& text, const TextStyle& style, Vec2 room)
{
    const float width = style.wrap && room.x > 0 ? room.x : std::numeric_limits<float>::infinity();
    TextLayout full = TextLayout::Flow(text, style, style.size, width);
    if (!style.autoSize || style.minSize >= style.size || Fits(full, room))
        return full;

    // The minimum is never tested: if nothing larger fits, the text is set at that size and may
    // overflow.
    float fitting = style.minSize;
    float tooLarge = style.size;
    for (int step = 0; step < AutoSizeSteps; ++step) {
        // From 14 and 40 the first trial is 27; if that fits, the next is 33.5, otherwise 20.5.
        const float middle = (fitting + tooLarge) / 2;
        (Fits(TextLayout::Flow(text, style, middle, width), room) ? fitting : tooLarge) = middle;
    }
    return TextLayout::Flow(text, style, fitting, width);
}

/// The share of the spare room that lies before the text: none, half or all.
float ShareBefore(auto align)
{
    // Depends on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return float(align) / 2;
}

} // namespace

// The width follows the sprite's proportions: a square one is 1.1 wide and spans 0.05 to 1.15,
// which makes its advance 1.2 with the margin after it.
Rect InlineSpriteArea(const Sprite& sprite)
{
    const float width = SpriteHeight * sprite.rect.Size().x / sprite.rect.Size().y;
    return Rect::Around({SpriteMargin + width / 2, SpriteCentreHeight}, {width, SpriteHeight});
}

float WeightOf(const CharacterFormat& format, const TextStyle& style)
{
    return style.weight + (format.bold ? BoldWeight : 0);
}

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : MarkedText(ParseMarkup(text, style)), font(style.font ? style.font : Font::Default()), advances(characters.size())
{
    for (ShapedGlyph glyph : font->Shape(characters)) {
        const CharacterFormat& format = formats[glyph.character];
        float& advance = advances[glyph.character];
        if (format.sprite) {
            advance = InlineSpriteArea(*format.sprite).max.x + SpriteMargin;
        } else if (characters[glyph.character] != '\n') {
            // The font's own side bearings can take half of the added weight.
            const float spacing = WeightOf(format, style) + style.characterSpacing;
            // A character may have several glyphs, so each starts where the advance so far ends,
            // with half of the spacing on its left. This must come before the advance grows.
            glyph.offset.x += advance + spacing / 2;
            // Glyphs without an advance, such as combining marks, add no spacing either.
            advance += glyph.advance > 0 ? glyph.advance + spacing : 0;
            glyphs.push_back(glyph);
        }
    }
}

TextLayout TextLayout::Flow(const ShapedText& text, const TextStyle& style, float fontSize, float width)
{
    return Typesetter(text, style, fontSize).Flow(width);
}

TextLayout TextLayout::InBox(const ShapedText& text, const TextStyle& style, const Rect& box)
{
    TextLayout layout = LargestThatFits(text, style, box.Size());
    const float top = box.max.y - (box.Size().y - layout.Bounds().Size().y) * ShareBefore(style.verticalAlign);
    for (TextLine& line : layout.lines) {
        // Each line is aligned by its own width: a centred line of 60 in a box of 100 moves by 20.
        // Text larger than the box gives a negative share and sticks out on both sides when
        // centred.
        const Vec2 shift{box.min.x + (box.Size().x - line.bounds.Size().x) * ShareBefore(style.align), top};
        line.bounds = {line.bounds.min + shift, line.bounds.max + shift};
        for (int i = 0; i < line.characterCount; ++i)
            layout.characters[line.firstCharacter + i].pen += shift;
    }
    return layout;
}

Rect TextLayout::Bounds() const
{
    Rect bounds = lines.front().bounds;
    for (const TextLine& line : lines)
        bounds = bounds.Joined(line.bounds);
    return bounds;
}

} // namespace engine
