/*
 * Holds a text, its style and its box, and derives from them what is drawn, in three cached steps:
 * shaped text, layout and pieces. Each step is built from the ones before it when first needed,
 * and a setter drops just the steps that depend on what it changed. The queries for links and
 * carets read the layout, while `Draw` hands the pieces to the painter. The const methods fill the
 * caches, so two threads must not share a block even for reading.
 */
#include "engine/text/text_block.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float UnderlineTop = -0.1f;
constexpr float UnderlineBottom = -0.17f;
/// The height at which a gradient has faded out, in em.
constexpr float GradientHeight = 0.8f;

// Turns an area in em, relative to the pen, into the layout's coordinates. With the pen at (100,
// 50) and a size of 20, the corner (0.1, -0.2) lands at (102, 46).
Rect Placed(const Rect& areaInEm, const PlacedCharacter& character, Vec2 offset = {})
{
    return {character.pen + (areaInEm.min + offset) * character.size,
            character.pen + (areaInEm.max + offset) * character.size};
}

int EndOf(const TextLine& line)
{
    return line.firstCharacter + line.characterCount;
}

} // namespace

void TextBlock::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    _shaped.reset();
    _layout.reset();
    _pieces.reset();
}

void TextBlock::SetStyle(const TextStyle& style)
{
    if (style == _style)
        return;
    _style = style;
    _shaped.reset();
    _layout.reset();
    _pieces.reset();
}

void TextBlock::SetBox(const Rect& box)
{
    if (std::exchange(_box, box) == box)
        return;
    // Shaping does not depend on the box, so its result is kept.
    _layout.reset();
    _pieces.reset();
}

void TextBlock::SetVisibleCharacters(int count)
{
    // The layout still covers the hidden characters, so a text being typed out does not move as it
    // appears.
    if (std::exchange(_visibleCharacters, count) != count)
        _pieces.reset();
}

int TextBlock::CharacterCount() const
{
    return int(Shaped().characters.size());
}

Vec2 TextBlock::PreferredSize(float width) const
{
    const float limit = _style.wrap ? width : std::numeric_limits<float>::infinity();
    // Flows the text afresh at the style's own size and leaves the cached layout alone, so the box
    // has no influence on the result.
    return TextLayout::Flow(Shaped(), _style, _style.size, limit).Bounds().Size();
}

const TextLayout& TextBlock::Layout() const
{
    if (!_layout)
        _layout = TextLayout::InBox(Shaped(), _style, _box);
    return *_layout;
}

Rect TextBlock::DrawnBounds() const
{
    const Rect lines = Layout().Bounds();
    // The margin of one font size leaves room for what is drawn outside the lines, such as
    // outlines and shadows.
    return {lines.min - Layout().fontSize, lines.max + Layout().fontSize};
}

const std::vector<TextLink>& TextBlock::Links() const
{
    return Shaped().links;
}

const TextLink* TextBlock::LinkAt(Vec2 point) const
{
    for (const TextLine& line : Layout().lines) {
        if (!line.bounds.Contains(point))
            continue;
        int index = line.firstCharacter;
        // Finds the last character whose pen is at or left of the point, so a point right of the
        // last pen still belongs to the last character.
        while (index + 1 < EndOf(line) && Layout().characters[index + 1].pen.x <= point.x)
            ++index;
        for (const TextLink& link : Links())
            if (index >= link.firstCharacter && index < std::min(link.endCharacter, _visibleCharacters))
                return &link;
    }
    return nullptr;
}

Rect TextBlock::CaretAt(int index) const
{
    const TextLayout& layout = Layout();
    index = std::clamp(index, 0, CharacterCount());
    // The search leaves out the last line and returns it when no other fits, so an index at the
    // very end has a line too. If the first line holds characters 0 to 2, index 3 is the start of
    // the second.
    const TextLine& line = *std::find_if(layout.lines.begin(), layout.lines.end() - 1,
                                         [index](const TextLine& each) { return index < EndOf(each); });
    // Adding up widths also gives a place after the last character, where there is no pen to read.
    float x = line.bounds.min.x;
    for (int i = line.firstCharacter; i < index; ++i)
        x += layout.characters[i].width;
    return {{x, line.bounds.min.y}, {x, line.bounds.max.y}};
}

int TextBlock::CaretIndexAt(Vec2 point) const
{
    const TextLayout& layout = Layout();
    // Lines run downwards and y upwards, so the first line whose bottom is not above the point is
    // taken. A point above the text gets the first line, one below it the last.
    const TextLine& line = *std::find_if(layout.lines.begin(), layout.lines.end() - 1,
                                         [point](const TextLine& each) { return point.y >= each.bounds.min.y; });
    // The position after a line's last character is the start of the next line.
    const int last = &line == &layout.lines.back() ? EndOf(line) : EndOf(line) - 1;
    int index = line.firstCharacter;
    // The middle of a character decides. With a pen at 10 and a width of 8, a point at 13 gives
    // the index before it and one at 15 the index after.
    while (index < last && layout.characters[index].pen.x + layout.characters[index].width / 2 < point.x)
        ++index;
    return index;
}

void TextBlock::Draw(Painter& painter, Color color) const
{
    if (!_pieces)
        BuildPieces();

    // Sprites use the material that the painter came with, and it is put back at the end for
    // whoever draws next.
    const Material* spriteMaterial = painter.GetMaterial();
    for (const Piece& piece : *_pieces) {
        painter.SetMaterial(piece.kind == Piece::Kind::Sprite ? spriteMaterial : &Shaped().font->FieldMaterial());
        // The colour is applied here and not stored in the pieces, so fading or tinting rebuilds
        // nothing. Only letters without a colour of their own take all of it; the rest take its
        // alpha.
        painter.DrawMesh(piece.texture, piece.mesh,
                         piece.kind == Piece::Kind::Letters ? color : Color().WithAlpha(color.a));
    }
    painter.SetMaterial(spriteMaterial);
}

void TextBlock::MakeGlyphs(std::u32string_view more) const
{
    Font& font = *Shaped().font;
    // Called for its side effect: the font makes and keeps the field of a glyph that it has not
    // met before.
    for (const ShapedGlyph& glyph : Shaped().glyphs)
        font.Image(glyph.id);
    if (!more.empty())
        for (const ShapedGlyph& glyph : font.Shape(more))
            font.Image(glyph.id);
}

// The reference holds until the text or the style changes, as that drops the shaped text.
const ShapedText& TextBlock::Shaped() const
{
    if (!_shaped)
        _shaped.emplace(_text, _style);
    return *_shaped;
}

/// Layer by layer, so that no letter's outline covers its neighbour.
void TextBlock::BuildPieces() const
{
    // `MeshFor` appends to this list, so it must exist before the first layer is added.
    _pieces.emplace();
    if (_style.shadowColor.a > 0)
        AddGlyphs(Layer::Shadow);
    if (_style.outlineWidth > 0)
        AddGlyphs(Layer::Outline);
    AddGlyphs(Layer::Face);
    AddUnderlines();
    AddSprites();
}

void TextBlock::AddGlyphs(Layer layer) const
{
    const Vec2 shift = layer == Layer::Shadow ? _style.shadowOffset : Vec2(0);
    for (const ShapedGlyph& glyph : Shaped().glyphs) {
        // Hidden glyphs are made too, so that a text being typed out does not upload the atlas letter by letter.
        const GlyphImage& image = Shaped().font->Image(glyph.id);
        // A glyph with no ink has no page and needs no quad.
        if (image.page && glyph.character < _visibleCharacters)
            AddField(layer, image, Placed(image.area, Layout().characters[glyph.character], glyph.offset + shift),
                     glyph.character);
    }
}

void TextBlock::AddUnderlines() const
{
    for (const TextLine& line : Layout().lines) {
        // The visible count may exceed the text, hence `ShownCount`.
        for (int i = line.firstCharacter; i < std::min(EndOf(line), ShownCount()); ++i) {
            const PlacedCharacter& character = Layout().characters[i];
            // Each character gets its own piece of line, as wide as its advance, so the line can
            // follow changes of size and colour. Characters that start at or beyond the line's
            // right end get none.
            if (Shaped().formats[i].underlined && character.pen.x < line.bounds.max.x)
                AddField(Layer::Face, Shaped().font->SolidImage(),
                         Placed({{0, UnderlineBottom}, {Shaped().advances[i], UnderlineTop}}, character), i);
        }
    }
}

void TextBlock::AddSprites() const
{
    for (int i = 0; i < ShownCount(); ++i) {
        if (const SpritePtr& sprite = Shaped().formats[i].sprite) {
            const Rect area = Placed(InlineSpriteArea(*sprite), Layout().characters[i]);
            MeshFor(Piece::Kind::Sprite, sprite->texture.get())
                .AddQuad(area.min, area.max, sprite->Uv().min, sprite->Uv().max);
        }
    }
}

void TextBlock::AddField(Layer layer, const GlyphImage& image, const Rect& area, int character) const
{
    const CharacterFormat& format = Shaped().formats[character];
    const PlacedCharacter& placed = Layout().characters[character];
    const bool isFace = layer == Layer::Face;
    const Color color =
        isFace ? format.color.value_or(Color()) : (layer == Layer::Shadow ? _style.shadowColor : _style.outlineColor);
    // The outline's width comes on top of the letter's weight, so it shows around bold letters as
    // well.
    const Vec4 edge = Font::EdgeParameters(WeightOf(format, _style) + (isFace ? 0 : _style.outlineWidth),
                                           layer == Layer::Shadow ? _style.shadowSoftness : 0);

    // A colour from a tag makes the glyph a decoration, which keeps `Draw` from tinting it.
    Mesh& mesh = MeshFor(isFace && !format.color ? Piece::Kind::Letters : Piece::Kind::Decoration, image.page);
    mesh.AddQuad(area.min, area.max, image.uv.min, image.uv.max);
    // These are the four corners of the quad just added.
    for (Vertex& vertex : std::span(mesh.vertices).last(4)) {
        // The height above the baseline as a share of the fade. At a size of 50 the fade ends 40
        // above the pen, so a corner 20 above it is halfway between the gradient's colour and
        // none.
        const float height = (vertex.position.y - placed.pen.y) / (GradientHeight * placed.size);
        vertex.color = ToPixel(isFace ? color * Lerp(_style.gradient, Color(), Clamp01(height)) : color);
        vertex.extra = edge;
    }
}

Mesh& TextBlock::MeshFor(Piece::Kind kind, const Texture* texture) const
{
    // Only the last piece may grow. Adding to an earlier one with the same texture would save a
    // draw call but change what covers what.
    if (_pieces->empty() || _pieces->back().kind != kind || _pieces->back().texture != texture)
        _pieces->push_back({kind, texture});
    return _pieces->back().mesh;
}

int TextBlock::ShownCount() const
{
    return std::min(_visibleCharacters, CharacterCount());
}

} // namespace engine
