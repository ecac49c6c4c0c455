/*
 * Converts between UTF-8 and whole characters, with one table of lengths that serves to reject
 * overlong forms when decoding and to choose the byte count when encoding.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xfffd;

/// The smallest character that needs as many bytes as the index says.
constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

char32_t TakeCharacter(std::string_view& text)
{
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one marks a continuation byte, which can't start a character.
    if (length == 1 || length > 4)
        return Replacement;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The unexpected byte is not consumed and starts the next character: E2 41 gives U+FFFD
        // and then 'A'.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return Replacement;
        character = character << 6 | (text.front() & 0x3f);
    }
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    // C0 AF would give 0x2F, which needs only one byte, so it is replaced.
    return character < SmallestOfLength[length] || character > 0x10ffff || isSurrogate ? Replacement : character;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t character : text) {
        int following = 0;
        while (following < 3 && character >= SmallestOfLength[following + 2])
            ++following;
        // The cast keeps the low byte: U+20AC has two following bytes, giving E0 | 2 = E2, then 82
        // and AC.
        bytes += char(following == 0 ? character : 0xff80 >> following | character >> 6 * following);
        while (following-- > 0)
            bytes += char(0x80 | (character >> 6 * following & 0x3f));
    }
    return bytes;
}

} // namespace engine
