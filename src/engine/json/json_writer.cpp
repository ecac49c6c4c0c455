/*
 * Appends JSON text to one string and places commas, colons and line breaks from a depth count and
 * two flags. Scalars, strings and opening brackets pass through BeginValue, which first writes the
 * separator that is due. A key is a string that makes the next value follow it directly. Callers
 * must pair brackets and give each object member a key, since nothing here checks it.
 */
#include "engine/json/json_writer.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// The length of the well-formed multi-byte character that `text` begins with, or 0.
std::size_t CharacterLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xf8 ? 0 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || length > text.size())
        return 0;

    // The shifted mask drops the length bits of the lead: for three bytes it is 0x7f >> 3 = 0x0f,
    // so e2 82 ac gives 0x2, then 0x82, then 0x20ac.
    char32_t code = lead & 0x7f >> length;
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (byte & 0x3f);
    }

    // Indexed by length, this turns down overlong forms: c0 80 decodes to 0, below the 0x80 that
    // two bytes must reach.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code >= Smallest[length] && code <= 0x10ffff && !surrogate ? length : 0;
}

} // namespace

void JsonWriter::Number(auto value)
{
    BeginValue();
    char digits[32];
    const std::string_view text(digits, std::to_chars(digits, std::end(digits), value).ptr);
    _text += text;
    if constexpr (std::is_floating_point_v<decltype(value)>)
        if (_options.pointInFloats && text.find_first_of(".e") == std::string_view::npos)
            _text += ".0";
}

void JsonWriter::Key(std::string_view key)
{
    String(key);
    _text += _options.indented ? ": " : ":";
    _afterKey = true;
}

void JsonWriter::Null()
{
    BeginValue();
    _text += "null";
}

void JsonWriter::Bool(bool value)
{
    BeginValue();
    _text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value)
{
    Number(value);
}

void JsonWriter::Float(float value)
{
    Number(std::isfinite(value) ? value : 0);
}

void JsonWriter::Double(double value)
{
    Number(std::isfinite(value) ? value : 0);
}

void JsonWriter::String(std::string_view value)
{
    BeginValue();
    _text += '"';
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        if (byte == '"' || byte == '\\') {
            _text += {'\\', value[i]};
        } else if (byte < 0x20) {
            _text += byte == '\n' ? "\\n" : fmt::format("\\u{:04x}", byte);
        } else if (byte < 0x80) {
            _text += value[i];
        } else if (const std::size_t length = CharacterLength(value.substr(i))) {
            _text += value.substr(i, length);
            i += length - 1;
        } else {
            _text += "\\ufffd";
        }
    }
    _text += '"';
}

void JsonWriter::Open(char bracket)
{
    BeginValue();
    _text += bracket;
    ++_depth;
    _afterValue = false;
}

void JsonWriter::Close(char bracket)
{
    --_depth;
    // An empty object or array has had no value since its opening bracket, so it stays on one
    // line, as {} or [].
    if (_afterValue)
        BreakLine();
    _text += bracket;
    _afterValue = true;
}

void JsonWriter::BeginValue()
{
    // Right after a key neither comma nor line break is due. The exchange also clears the flag, so
    // that it counts for one value only.
    if (!std::exchange(_afterKey, false) && _depth > 0) {
        if (_afterValue)
            _text += ',';
        BreakLine();
    }
    _afterValue = true;
}

void JsonWriter::BreakLine()
{
    if (_options.indented)
        _text.append(1, '\n').append(2 * _depth, ' ');
}

} // namespace engine
