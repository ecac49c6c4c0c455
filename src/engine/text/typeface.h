#pragma once

#include "engine/text/distance_field.h"
#include "engine/text/font.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

/// A font file, read by FreeType and shaped by HarfBuzz. Lengths are in em.
class Typeface {
public:
    explicit Typeface(std::string file);

    float Ascent() const;
    float Descent() const;
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    /// The glyph's contours as straight edges, in pixels.
    std::vector<Edge> Outline(std::uint32_t glyph, float pixelsPerEm) const;

private:
    float EmPerUnit() const;

    std::string _file;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    /// Freed with the library.
    FT_FaceRec_* _face = nullptr;
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> _shaper;
};

} // namespace engine
