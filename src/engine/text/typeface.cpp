/*
 * Opens one font file with two libraries: HarfBuzz turns text into glyph ids and positions, and
 * FreeType supplies the metrics and the contours of those glyphs. Both read the bytes held in
 * `_file` without copying them, so the string must stay unchanged as long as they live. Both also
 * work in the font's own units, which EmPerUnit() converts to em.
 */
#include "engine/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr float PixelsPerCurveStep = 2.5f;

/// Each character keeps its own glyph, so that texts can be revealed and edited letter by letter.
constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

/// Turns FreeType's lines and curves into edges.
struct Pen {
    // Starts a contour without an edge. FreeType itself draws the line that closes each contour,
    // and a result other than 0 would stop it.
    static int Move(const FT_Vector* to, void* user)
    {
        auto& pen = *static_cast<Pen*>(user);
        pen.position = pen.ToPixels(to);
        return 0;
    }

    /// A Bézier curve of any degree from the pen's position; with one point, a line.
    template <class... Points>
    static int Curve(Points... points, void* user)
    {
        auto& pen = *static_cast<Pen*>(user);
        const std::array controls{pen.position, pen.ToPixels(points)...};
        const float length = glm::distance(controls.front(), controls.back());
        // The straight distance between the ends sets the number of steps: 10 pixels give 2 + 4 =
        // 6, and the shortest curve still gets 2.
        const int steps = controls.size() == 2 ? 1 : 2 + int(length / PixelsPerCurveStep);
        for (int step = 1; step < steps; ++step)
            pen.LineTo(PointOn(controls, float(step) / float(steps)));
        // The end point is used as it is, not computed, so that the next edge starts exactly there
        // and the contour has no gaps.
        pen.LineTo(controls.back());
        return 0;
    }

    // De Casteljau's method, which overwrites its own copy of the points: (0, 0), (4, 8), (8, 0)
    // at 0.5 become (2, 4), (6, 4) and then (4, 4).
    static Vec2 PointOn(auto controls, float t)
    {
        for (std::size_t count = controls.size() - 1; count > 0; --count)
            for (std::size_t i = 0; i < count; ++i)
                controls[i] = Lerp(controls[i], controls[i + 1], t);
        return controls[0];
    }

    Vec2 ToPixels(const FT_Vector* point) const { return Vec2(point->x, point->y) * pixelsPerUnit; }
    void LineTo(Vec2 to) { edges.push_back({std::exchange(position, to), to}); }

    float pixelsPerUnit;
    Vec2 position{};
    std::vector<Edge> edges;
};

} // namespace

Typeface::Typeface(std::string file)
    : _file(std::move(file)), _library(nullptr, FT_Done_FreeType), _shaper(nullptr, hb_font_destroy)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the face is opened, so that the library is freed if the constructor throws.
    _library.reset(library);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_file.data());
    if (FT_New_Memory_Face(library, bytes, FT_Long(_file.size()), 0, &_face) != 0 || !FT_IS_SCALABLE(_face))
        throw std::runtime_error("not a scalable font");

    hb_blob_t* blob = hb_blob_create(_file.data(), unsigned(_file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    _shaper.reset(hb_font_create(face));
    // The font keeps its face and the face its blob, so dropping these references leaves `_shaper`
    // as the owner of all three.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

float Typeface::Ascent() const
{
    return _face->ascender * EmPerUnit();
}

float Typeface::Descent() const
{
    // FreeType counts the descender as negative below the baseline; -200 units of 1000 become 0.2.
    return -_face->descender * EmPerUnit();
}

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text) const
{
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script; direction and language must be set
    // before it.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_shaper.get(), buffer.get(), &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    // Clusters are indices into `text`. Glyphs may share one, as a mark does with its letter, and
    // some characters may have none.
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {.id = infos[i].codepoint,
                     .character = int(infos[i].cluster),
                     .offset = Vec2(positions[i].x_offset, positions[i].y_offset) * EmPerUnit(),
                     .advance = float(positions[i].x_advance) * EmPerUnit()};
    return glyphs;
}

std::vector<Edge> Typeface::Outline(std::uint32_t glyph, float pixelsPerEm) const
{
    using Point = const FT_Vector*;
    constexpr FT_Outline_Funcs Strokes{Pen::Move, Pen::Curve<Point>, Pen::Curve<Point, Point>,
                                       Pen::Curve<Point, Point, Point>};

    Pen pen{pixelsPerEm * EmPerUnit()};
    // Unscaled loading gives font units: at 64 pixels per em and 1000 units, 500 units become 32
    // pixels. A glyph that can't be loaded yields no edges. The load overwrites the face's only
    // glyph slot, so calls must not overlap although the method is const.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE) == 0)
        FT_Outline_Decompose(&_face->glyph->outline, &Strokes, &pen);
    return std::move(pen.edges);
}

float Typeface::EmPerUnit() const
{
    return 1.0f / _face->units_per_EM;
}

} // namespace engine
