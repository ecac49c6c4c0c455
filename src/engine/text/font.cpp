#include "engine/text/font.h"

#include "engine/text/distance_field.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr int PixelsPerEm = 64;
constexpr int ReachPixels = int(Font::Reach * PixelsPerEm);
constexpr int PageSide = 1024;
/// Counters change at moments nobody foresees, in the middle of a cascade or a flight of coins, and a glyph's first
/// field costs a good part of a frame: these are made with the font.
constexpr std::u32string_view CounterCharacters = U"0123456789/:+";

// extra.x is the field's value at the edge, extra.y the blur, and extra.z how fast the field changes along uv.
constexpr std::string_view FieldShader = R"(
vec4 Shade()
{
    float changePerPixel = length(vec2(dFdx(uv.x), dFdy(uv.x))) * extra.z;
    float inside = dot(texture(_MainTex, uv), vec4(0.25)) - extra.x;
    return tint * clamp(inside / max(changePerPixel + extra.y, 0.001) + 0.5, 0.0, 1.0);
})";

} // namespace

Font::Font(std::string file)
    : _typeface(std::make_unique<Typeface>(std::move(file))), _material(Material::FromSource("text", FieldShader))
{
    for (const ShapedGlyph& glyph : Shape(CounterCharacters))
        Image(glyph.id);
}

Font::~Font() = default;

FontPtr Font::Default()
{
    return ArtSource::Current().GetFont(ArtSource::DefaultFontName);
}

float Font::Ascent() const
{
    return _typeface->Ascent();
}

float Font::Descent() const
{
    return _typeface->Descent();
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const
{
    return _typeface->Shape(text);
}

const GlyphImage& Font::Image(std::uint32_t glyph)
{
    const auto [entry, isNew] = _images.try_emplace(glyph);
    if (isNew) {
        const std::vector<Edge> outline = _typeface->Outline(glyph, PixelsPerEm);
        if (!outline.empty()) {
            const DistanceField field = MakeDistanceField(outline, ReachPixels);
            entry->second =
                Store(field.pixels, {field.area.min / float(PixelsPerEm), field.area.max / float(PixelsPerEm)});
        }
    }
    return entry->second;
}

const GlyphImage& Font::SolidImage()
{
    if (!_solid) {
        _solid = Store(Bitmap({4, 4}, Pixel(255)), {});
        _solid->uv = Rect::Around(_solid->uv.Center(), Vec2(0));
    }
    return *_solid;
}

Vec4 Font::EdgeParameters(float grow, float softness)
{
    // The field must have faded out before its quad ends.
    const float blur = std::min(softness, Reach);
    const float edge = std::min(grow, 0.9f * Reach - blur / 2);
    return {0.5f - edge / (2 * Reach), blur / (2 * Reach), float(PageSide) / (2 * ReachPixels), 0};
}

GlyphImage Font::Store(const Bitmap& field, const Rect& area)
{
    const glm::ivec2 size = field.Size();
    if (_nextCorner.x + size.x > PageSide)
        _nextCorner = {0, _nextCorner.y + std::exchange(_rowHeight, 0)};
    if (_pages.empty() || _nextCorner.y + size.y > PageSide) {
        _pages.push_back(std::make_shared<Texture>(Bitmap({PageSide, PageSide}), Sampling{.mipmaps = false}));
        _nextCorner = {0, 0};
    }

    const glm::ivec2 corner = _nextCorner;
    _pages.back()->Paste(field, corner);
    _nextCorner.x += size.x + 1;
    _rowHeight = std::max(_rowHeight, size.y + 1);

    const Vec2 bottomLeft(corner.x, PageSide - corner.y - size.y);
    return {_pages.back().get(), area, {bottomLeft / float(PageSide), (bottomLeft + Vec2(size)) / float(PageSide)}};
}

} // namespace engine
