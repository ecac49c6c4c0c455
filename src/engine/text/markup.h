#pragma once

#include "engine/text/text_style.h"

#include <optional>
#include <string>

namespace engine {

/// A length that may depend on a font size that is not yet known.
struct TextLength {
    float em = 0;
    float units = 0;

    float At(float fontSize) const { return em * fontSize + units; }
};

/// What the tags around a character make of it.
struct CharacterFormat {
    TextLength size{.em = 1};
    TextLength rise;
    std::optional<Color> color;
    bool bold = false;
    bool underlined = false;
    /// Set for an inline sprite.
    SpritePtr sprite;
};

struct TextLink {
    std::string id;
    /// What the player sees of it.
    std::string text;
    int firstCharacter = 0;
    int endCharacter = 0;
};

/// A text less its tags. An inline sprite counts as one character.
struct MarkedText {
    std::u32string characters;
    /// One for each character.
    std::vector<CharacterFormat> formats;
    std::vector<TextLink> links;
};

/// Reads these tags, unless the style says not to. They nest, and anything else in angle brackets is plain text.
///
///     <size=65> <size=120%> <size=1.2em> <size=+4>     <voffset=-0.1em> <voffset=6>
///     <color=#rrggbb> <color=#rrggbbaa>     <b> <u>     <link="id">     <br>
///     <sprite=0> <sprite index=0> <sprite name="coin">
MarkedText ParseMarkup(std::string_view text, const TextStyle& style);

} // namespace engine
