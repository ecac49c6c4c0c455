/*
 * Splits marked-up text into characters, one format for each, and links. `Parse` walks the text
 * from one `<` to the next and offers each bracketed piece to `Obey`, which changes the open tags
 * or adds characters, or declines, and then the piece is read as plain text. Each character goes
 * through `Add`, which stamps it with the innermost open value of each kind. The kinds have
 * separate stacks, so tags of different kinds may overlap.
 */
#include "engine/text/markup.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/text/utf8.h"

#include <cmath>

namespace engine {
namespace {

// Holds a sprite's place among the characters, so that it has an index and a format like any
// letter.
constexpr char32_t SpriteCharacter = 0xfffc;

std::string_view Unquoted(std::string_view value)
{
    const bool isQuoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<TextLength> ParseLength(std::string_view value)
{
    // The empty suffix matches every value and so must come last. "120%" gives 1.2 em, and "6"
    // gives 6 units.
    constexpr std::pair<std::string_view, TextLength> Units[] = {
        {"%", {.em = 0.01f}}, {"em", {.em = 1}}, {"px", {.units = 1}}, {"", {.units = 1}}};

    if (value.starts_with('+'))
        value.remove_prefix(1);
    for (const auto& [suffix, unit] : Units) {
        if (!value.ends_with(suffix))
            continue;
        const auto number = ParseNumber<float>(value.substr(0, value.size() - suffix.size()));
        // An infinite number would give NaN when multiplied by the unit's zero part.
        if (number && std::isfinite(*number))
            return TextLength{unit.em * *number, unit.units * *number};
    }
    return std::nullopt;
}

std::optional<TextLength> ParseSize(std::string_view value)
{
    std::optional<TextLength> size = ParseLength(value);
    // A signed size is relative to the font size, which is 1 em. "+4" becomes 1 em and 4 units, so
    // 44 at a font size of 40; "-10%" becomes 0.9 em.
    if (size && (value.starts_with('+') || value.starts_with('-')))
        size->em += 1;
    return size;
}

std::optional<Color> ParseColor(std::string_view value)
{
    const auto digits = value.starts_with('#') ? ParseNumber<unsigned>(value.substr(1), 16) : std::nullopt;
    // The lengths include the `#`: 7 for rrggbb and 9 for rrggbbaa. Any other length is no colour,
    // and the tag then shows as text.
    if (digits && value.size() == 7)
        return Color::FromHex(*digits);
    // The last two digits are the alpha: "#ff800080" is the colour ff8000 with an alpha of
    // 128/255.
    if (digits && value.size() == 9)
        return Color::FromHex(*digits >> 8).WithAlpha(float(*digits & 255) / 255);
    return std::nullopt;
}

/// The values of the tags of one kind that are open, innermost last.
template <class T>
class OpenTags {
public:
    // A value that could not be parsed opens nothing, and the false travels through `Obey` to
    // `Parse`, which prints the tag.
    bool Open(std::optional<T> value)
    {
        if (value)
            _values.push_back(*value);
        return value.has_value();
    }

    bool Close()
    {
        if (!_values.empty())
            _values.pop_back();
        // A closing tag with nothing to close is still a tag, so it vanishes from the text.
        return true;
    }

    std::optional<T> Innermost() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

private:
    std::vector<T> _values;
};

// Serves one text: `Parse` moves the result out, and the style is held by reference for that long.
class MarkupParser {
public:
    explicit MarkupParser(const TextStyle& style) : _style(style) {}

    MarkedText Parse(std::string_view text)
    {
        while (!text.empty()) {
            // 0 stands for no tag. Searching for both brackets stops at a second `<`, so in "a < b
            // <u>" the first one is plain text and the second still opens a tag.
            const std::size_t tagEnd = text.front() == '<' && _style.richText ? text.find_first_of("<>", 1) : 0;
            if (tagEnd > 0 && tagEnd < text.size() && text[tagEnd] == '>' && Obey(text.substr(1, tagEnd - 1))) {
                text.remove_prefix(tagEnd + 1);
                continue;
            }
            // The search starts at 1, so that a `<` that opened no tag is consumed and the loop
            // moves on.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            for (const char32_t character : DecodeUtf8(plain))
                Add(character);
            text.remove_prefix(plain.size());
        }
        // A link left open runs to the end of the text.
        CloseLink();
        return std::move(_result);
    }

private:
    /// False when it is no tag.
    bool Obey(std::string_view tag)
    {
        const bool closes = tag.starts_with('/');
        const std::size_t equals = std::min(tag.find('='), tag.size());
        // `closes` counts as 0 or 1 here and drops the slash. In "size=65" the name is "size" and
        // the value "65"; without an equals sign the value is empty.
        const std::string_view name = tag.substr(0, equals).substr(closes);
        const std::string_view value = Unquoted(tag.substr(std::min(equals + 1, tag.size())));

        if (name == "size")
            return closes ? _sizes.Close() : _sizes.Open(ParseSize(value));
        if (name == "voffset")
            return closes ? _rises.Close() : _rises.Open(ParseLength(value));
        if (name == "color")
            return closes ? _colors.Close() : _colors.Open(ParseColor(value));
        if (name == "b")
            return closes ? _bold.Close() : _bold.Open(true);
        if (name == "u")
            return closes ? _underlined.Close() : _underlined.Open(true);

        if (name == "link") {
            // Links do not nest: a new one ends the one before it.
            CloseLink();
            if (!closes)
                _link = TextLink{.id = std::string(value), .firstCharacter = Count()};
        } else if (name == "br") {
            Add('\n');
        } else if (name == "sprite" || name == "sprite index") {
            AddListedSprite(value);
        } else if (name == "sprite name") {
            // The sprite is looked up before `Add` runs, so a lookup that throws leaves no
            // character behind.
            Guarded("inline sprite", [&] { Add(SpriteCharacter, ArtSource::Current().GetSprite(value)); });
        } else {
            return false;
        }
        return true;
    }

    void AddListedSprite(std::string_view value)
    {
        const auto index = ParseNumber<std::size_t>(value);
        if (index && *index < _style.sprites.size() && _style.sprites[*index])
            Add(SpriteCharacter, _style.sprites[*index]);
        else
            Log::Error("A text asks for inline sprite {}, which its style does not list", value);
    }

    void Add(char32_t character, SpritePtr sprite = nullptr)
    {
        // A Windows line end thus counts as one character, the line feed.
        if (character == '\r')
            return;
        _result.characters += character == '\t' ? U' ' : character;
        // Characters and formats grow together, because text blocks look up a format by its
        // character's index.
        _result.formats.push_back({.size = _sizes.Innermost().value_or(TextLength{.em = 1}),
                                   .rise = _rises.Innermost().value_or(TextLength()),
                                   .color = _colors.Innermost(),
                                   .bold = _bold.Innermost().has_value(),
                                   .underlined = _underlined.Innermost().has_value(),
                                   .sprite = std::move(sprite)});
    }

    void CloseLink()
    {
        if (!_link)
            return;
        // The end is exclusive. In "ab<link=x>cd</link>" the link runs from 2 to 4 and its text is
        // "cd".
        _link->endCharacter = Count();
        _link->text = EncodeUtf8(_result.characters.substr(_link->firstCharacter));
        _result.links.push_back(*std::exchange(_link, std::nullopt));
    }

    int Count() const { return int(_result.characters.size()); }

    const TextStyle& _style;
    MarkedText _result;
    OpenTags<TextLength> _sizes, _rises;
    OpenTags<Color> _colors;
    OpenTags<bool> _bold, _underlined;
    std::optional<TextLink> _link;
};

} // namespace

MarkedText ParseMarkup(std::string_view text, const TextStyle& style)
{
    return MarkupParser(style).Parse(text);
}

} // namespace engine
