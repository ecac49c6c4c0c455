#pragma once

#include "engine/json/fields_fwd.h"
#include "engine/render/art_source.h"

#include <optional>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is set and decorated. Sizes are in local units and the rest in em, so a style looks the same at any size.
/// The colour of the letters is not part of it, since that is often animated.
struct TextStyle {
    /// Its keys are part of those of a label, and are copied when that is cloned.
    using ClonedByFields = void;

    static void Describe(Fields<TextStyle>& fields);
    bool operator==(const TextStyle&) const = default;

    /// Null for the default font.
    FontPtr font;
    float size = 40;
    /// Shrinks the text from `size` until it fits its box, but not below `minSize`.
    bool autoSize = false;
    float minSize = 14;

    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Whether tags are obeyed; see `ParseMarkup`. Off for what a player types.
    bool richText = true;
    float lineSpacing = 0.08f;
    float characterSpacing = 0;
    /// What `<sprite=N>` shows.
    std::vector<SpritePtr> sprites;

    /// Added to every side of every stroke, which makes the font's own bold chunky.
    float weight = 0.018f;
    /// Multiplies the letters' colour towards the baseline.
    Color gradient;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The shadow has the shape of the letters with their outline. There is none while its colour is transparent.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -0.07f};
    float shadowSoftness = 0;
};

} // namespace engine
