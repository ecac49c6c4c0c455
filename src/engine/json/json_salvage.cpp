/*
 * Parses JSON text so that a damaged string, an oversized number or too deep a nesting costs only
 * the value or member concerned, while broken structure still throws. `Run` moves one position
 * through the text, alternating between a value that is due and the comma or closer after it.
 * Finished values go through `Deliver` into the innermost open frame or become the root; damaged
 * ones leave a line in the repairs. A container is delivered to its parent when it closes. The
 * stack of frames also supplies the paths for the notes.
 */
#include "engine/json/json_salvage.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {
namespace {

/// How much of a key or a number a line quotes: enough to find it, not so much that one value floods the log.
constexpr std::size_t QuotedBytes = 40;

/// The start of `text`, cut where a character begins.
std::string Quoted(std::string_view text)
{
    if (text.size() <= QuotedBytes)
        return std::string(text);
    std::size_t end = QuotedBytes;
    // Steps back while the first byte cut off is a continuation byte. If a three-byte character
    // starts at byte 39, `end` goes from 40 to 39 and the character is left out whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return fmt::format("{}…", text.substr(0, end));
}

/// Whether the bytes are UTF-8: no stray continuation, no overlong form, no surrogate and nothing past U+10FFFF.
bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The lead byte gives the length of the sequence, and 0 marks a stray continuation byte.
        // The test after it also refuses a sequence that the end of the text cuts short, so the
        // loop below stays in bounds.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || lead == 0xC0 || lead == 0xC1 || at + length > text.size())
            return false;
        // Keeps the payload bits of the lead byte: 5 for two bytes, 4 for three, 3 for four.
        char32_t code = lead & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if ((byte & 0xC0) != 0x80)
                return false;
            code = code << 6 | (byte & 0x3F);
        }
        // Indexed by length, to catch overlong forms: E0 80 AF decodes to 0x2F, which is below
        // 0x800 and so is refused.
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

// The lead byte holds the length mark and the top bits, and each further byte six more: U+00E9
// becomes C3 A9. `code` must be a valid character, which `ReadEscape` sees to.
void AppendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | code >> 6);
        text += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += char(0xE0 | code >> 12);
        text += char(0x80 | (code >> 6 & 0x3F));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xF0 | code >> 18);
        text += char(0x80 | (code >> 12 & 0x3F));
        text += char(0x80 | (code >> 6 & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// For a number that no double holds: whether it is too close to zero, rather than too far from it. Its first
/// significant digit tells, as a power of ten.
bool IsNearZero(std::string_view number)
{
    // `magnitude` becomes the power of ten just above the digits: 2 for 12, -2 for 0.005. With the
    // exponent added, 0.005e-400 gives -402 and is near zero, while 12e400 gives 402 and is too
    // large.
    std::size_t at = number.starts_with('-') ? 1 : 0;
    long long magnitude = 0;
    bool significant = false;
    for (; at < number.size() && IsDigit(number[at]); ++at)
        if (significant || number[at] != '0') {
            significant = true;
            ++magnitude;
        }
    if (at < number.size() && number[at] == '.')
        for (++at; at < number.size() && IsDigit(number[at]); ++at) {
            // The remaining digits do not alter the magnitude, but they must be passed so that
            // `at` ends on the exponent.
            if (significant)
                continue;
            if (number[at] != '0')
                significant = true;
            else
                --magnitude;
        }
    if (!significant)
        return true;

    long long exponent = 0;
    if (at < number.size()) {
        ++at;
        const bool negative = number[at] == '-';
        if (number[at] == '-' || number[at] == '+')
            ++at;
        // Low enough that neither the next digit nor the sum with `magnitude` can overflow,
        // however many digits the exponent has.
        constexpr long long Saturated = std::numeric_limits<long long>::max() / 20;
        for (; at < number.size(); ++at)
            exponent = std::min(Saturated, exponent * 10 + (number[at] - '0'));
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent <= 0;
}

/// One pass over the text. Containers are kept on a stack of their own, so no depth of nesting recurses.
class Salvager {
public:
    Salvager(std::string_view text, std::string_view file, SalvageLimits limits, JsonRepairs& repairs)
        : _text(text), _file(file), _limits(limits), _repairs(repairs)
    {
    }

    Json Run()
    {
        bool valueDue = true;
        for (;;) {
            if (valueDue) {
                // `ReadValue` returns false when it has opened a container that is not empty, so
                // the first value inside is due next.
                valueDue = !ReadValue();
                continue;
            }
            SkipSpace();
            // With nothing open, the root has been read, and only space or comments may follow. A
            // root that was dropped leaves a null value.
            if (_open.empty()) {
                if (_at != _text.size())
                    Fail("expected the end of the text");
                return std::move(_root);
            }
            const char next = Next();
            if (next == ',') {
                // Counts dropped values too, so a path gives the position in the text, not in the
                // array that is kept.
                ++_open.back().index;
                BeginSlot();
                // A value must follow each comma, so a trailing comma as in [1,] fails.
                valueDue = true;
            } else if (next == _open.back().Closer()) {
                Close();
            } else {
                Fail(fmt::format("expected ',' or '{}'", _open.back().Closer()));
            }
        }
    }

private:
    /// An array or object being read, with the slot that the next value fills.
    struct Frame {
        bool IsObject() const { return container.If<Json::Members>() != nullptr; }
        char Closer() const { return IsObject() ? '}' : ']'; }

        Json container;
        std::string key;       ///< Of the member being read.
        bool keyIsBad = false; ///< Its member is left out.
        std::size_t index = 0; ///< Of the element or member being read.
    };

    /// A string as read, or why it cannot stand.
    struct Text {
        std::string value;
        // Empty when the string is good. Callers test this and not `value`, since an empty string
        // is valid.
        std::string damage;
    };

    /// Reads one value, or the start of a container. True when the value is complete.
    bool ReadValue()
    {
        SkipSpace();
        const char first = Peek();
        if (first == '{' || first == '[')
            return Open();
        if (first == '"') {
            Text text = ReadString();
            // A damaged string has still been read up to its closing quote, so parsing goes on
            // right after it.
            if (text.damage.empty())
                Deliver(Json(std::move(text.value)));
            else
                Drop(SlotPath(_open.size()), text.damage);
            return true;
        }
        if (first == '-' || IsDigit(first)) {
            ReadNumber();
            return true;
        }
        ReadLiteral();
        return true;
    }

    bool Open()
    {
        // The bracket has only been peeked at, because `DropTooDeep` has to count it.
        if (_open.size() == MaxJsonDepth) {
            DropTooDeep();
            return true;
        }
        const bool object = Next() == '{';
        _open.push_back({.container = object ? Json(Json::Members()) : Json(Json::Array())});
        SkipSpace();
        // An empty container is closed here, before `BeginSlot` could demand a key from it.
        if (Peek() == _open.back().Closer()) {
            ++_at;
            Close();
            return true;
        }
        BeginSlot();
        return false;
    }

    /// In an object, reads the key and the colon that come before each value.
    void BeginSlot()
    {
        Frame& top = _open.back();
        if (!top.IsObject())
            return;
        SkipSpace();
        if (Peek() != '"')
            Fail("expected a key");
        Text key = ReadString();
        top.key = std::move(key.value);
        top.keyIsBad = !key.damage.empty();
        // The bad key cannot name its own member, so the path stops at the object and the member
        // is given by its number, counted from 1. Its value is still parsed, and `Deliver`
        // discards it.
        if (top.keyIsBad)
            Note(SlotPath(_open.size() - 1),
                 fmt::format("the key of member {}: {}; the member is left out", top.index + 1, key.damage));
        SkipSpace();
        if (Next() != ':')
            Fail("expected ':'");
    }

    void Close()
    {
        // The frame is popped first, so that `Deliver` sees the parent as the innermost container.
        Json container = std::move(_open.back().container);
        _open.pop_back();
        Deliver(std::move(container));
    }

    void Deliver(Json value)
    {
        // Containers count as they close, so [1, 2] makes three values. Values under a bad key
        // count as well, but dropped ones do not. Passing the limit throws and is not repaired.
        if (++_values > _limits.values)
            Fail(fmt::format("more than {} values", _limits.values));
        if (_open.empty()) {
            _root = std::move(value);
            return;
        }
        Frame& top = _open.back();
        if (auto* array = top.container.If<Json::Array>())
            array->push_back(std::move(value));
        else if (!top.keyIsBad)
            top.container.If<Json::Members>()->push_back({std::move(top.key), std::move(value)});
    }

    void Drop(const std::string& path, std::string_view damage)
    {
        Note(path, fmt::format("{}; it is left out", damage));
    }

    /// The member of the innermost object that holds the value goes whole, or with arrays all the way up, the
    /// element of the outermost one.
    void DropTooDeep()
    {
        std::size_t kept = _open.size();
        // Looks outward for the innermost open object. If it is frame 126 of 128, two arrays
        // inside it are given up along with the value that is too deep.
        while (kept > 1 && !_open[kept - 1].IsObject())
            --kept;
        const std::string path = SlotPath(kept);
        // The containers given up still have closers ahead. In that case it starts at 2, the
        // bracket at the current position makes it 3, and the skipping ends at the third closer.
        // `Run` then goes on with what follows the dropped value.
        std::size_t unclosed = _open.size() - kept;
        _open.resize(kept);

        // Only the brackets count now; strings are passed over whole, since they may hold brackets.
        for (;;) {
            SkipSpace();
            const char next = Peek();
            if (next == '"') {
                SkipString();
                continue;
            }
            ++_at;
            if (next == '[' || next == '{')
                ++unclosed;
            else if ((next == ']' || next == '}') && --unclosed == 0)
                break;
        }
        Drop(path, fmt::format("nested more than {} deep", MaxJsonDepth));
    }

    // Starts on the opening quote and reads to the closing one even after damage, of which the
    // first kind found is reported. Only a text that ends too early throws.
    Text ReadString()
    {
        ++_at;
        Text text;
        const auto keep = [&](std::string_view piece) {
            if (!text.damage.empty())
                return;
            // Checked before appending, so the stored string does not grow past the limit. Bytes
            // are counted after escapes are resolved.
            if (text.value.size() + piece.size() > _limits.stringBytes) {
                text.damage = fmt::format("a string of more than {} bytes", _limits.stringBytes);
                // Swapping with an empty string gives the memory back, which clearing need not do.
                std::string().swap(text.value);
                return;
            }
            text.value += piece;
        };
        for (;;) {
            const std::size_t start = _at;
            while (_at < _text.size() && _text[_at] != '"' && _text[_at] != '\\' &&
                   static_cast<unsigned char>(_text[_at]) >= 0x20)
                ++_at;
            // A run of ordinary bytes is added in one piece, up to a quote, a backslash or a
            // control character.
            keep(_text.substr(start, _at - start));

            const char next = Next();
            if (next == '"')
                break;
            if (next == '\\')
                ReadEscape(text, keep);
            else if (text.damage.empty())
                text.damage = "a control character in a string";
        }
        // Checked on the finished string, since a character's bytes may only be judged together.
        if (text.damage.empty() && !IsUtf8(text.value))
            text.damage = "a string that is no UTF-8";
        return text;
    }

    // Called just after the backslash. An escape that cannot be resolved marks the string as
    // damaged and does not throw.
    void ReadEscape(Text& text, const auto& keep)
    {
        constexpr std::pair<char, std::string_view> Plain[] = {{'"', "\""}, {'\\', "\\"}, {'/', "/"},  {'b', "\b"},
                                                               {'f', "\f"}, {'n', "\n"},  {'r', "\r"}, {'t', "\t"}};
        const char kind = Next();
        for (const auto& [letter, meaning] : Plain)
            if (kind == letter)
                return keep(meaning);

        const auto broken = [&](std::string_view what) {
            if (text.damage.empty())
                text.damage = what;
        };
        if (kind != 'u')
            return broken("a broken escape in a string");

        std::optional<char32_t> code = ReadHex();
        // A high surrogate needs a low one right after it: D83D and DE00 give 0x10000 + 0xF400 +
        // 0x200 = 0x1F600. `code` is emptied first, so it stays empty if the second half is absent
        // or out of range.
        if (code && *code >= 0xD800 && *code <= 0xDBFF) {
            const char32_t high = *code;
            code.reset();
            if (_text.substr(_at).starts_with("\\u")) {
                _at += 2;
                if (const auto low = ReadHex(); low && *low >= 0xDC00 && *low <= 0xDFFF)
                    code = 0x10000 + ((high - 0xD800) << 10) + (*low - 0xDC00);
            }
        } else if (code && *code >= 0xDC00 && *code <= 0xDFFF) {
            // A low surrogate without a high one before it is no character.
            code.reset();
        }
        if (!code)
            return broken("a broken escape in a string");
        std::string character;
        AppendUtf8(character, *code);
        keep(character);
    }

    /// Four hexadecimal digits, or none when they are not there: what stands in their place is read on as text.
    std::optional<char32_t> ReadHex()
    {
        char32_t code = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const char next = Peek();
            const int value = IsDigit(next)                ? next - '0'
                              : next >= 'a' && next <= 'f' ? next - 'a' + 10
                              : next >= 'A' && next <= 'F' ? next - 'A' + 10
                                                           : -1;
            if (value < 0)
                return std::nullopt;
            code = code << 4 | char32_t(value);
            ++_at;
        }
        return code;
    }

    void SkipString()
    {
        for (++_at;;) {
            const char next = Next();
            if (next == '"')
                return;
            // Passes the escaped character, so that an escaped quote does not end the string.
            if (next == '\\')
                Next();
        }
    }

    void ReadNumber()
    {
        const std::size_t start = _at;
        const auto digits = [&] {
            const std::size_t first = _at;
            while (_at < _text.size() && IsDigit(_text[_at]))
                ++_at;
            if (_at == first)
                Fail("expected a digit");
        };
        if (Peek() == '-')
            ++_at;
        // A leading zero stands alone, so 012 leaves 12 unread and `Run` fails on it.
        if (Peek() == '0')
            ++_at;
        else
            digits();
        bool whole = true;
        // A number may be the last thing in the text, so the end is tested here in place of
        // calling `Peek`, which would throw.
        if (_at < _text.size() && _text[_at] == '.') {
            ++_at;
            digits();
            whole = false;
        }
        if (_at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
            ++_at;
            if (Peek() == '+' || Peek() == '-')
                ++_at;
            digits();
            whole = false;
        }

        const std::string_view number = _text.substr(start, _at - start);
        const char* end = number.data() + number.size();
        // A whole number that does not fit std::int64_t falls through and is read as a double. 1e3
        // also becomes a double, since it has an exponent.
        if (std::int64_t integer = 0; whole && std::from_chars(number.data(), end, integer).ec == std::errc())
            return Deliver(Json(integer));
        double real = 0;
        const std::errc error = std::from_chars(number.data(), end, real).ec;
        if (error == std::errc())
            return Deliver(Json(real));
        // The conversion reports numbers too small and too large with the same error. The small
        // ones become zero with their sign and without a note, so -1e-400 gives -0.0.
        if (IsNearZero(number))
            return Deliver(Json(number.starts_with('-') ? -0.0 : 0.0));
        Drop(SlotPath(_open.size()), fmt::format("{} is too large for a number", Quoted(number)));
    }

    void ReadLiteral()
    {
        const std::pair<std::string_view, Json> Literals[] = {
            {"true", Json(true)}, {"false", Json(false)}, {"null", Json()}};
        for (const auto& [word, value] : Literals)
            if (_text.substr(_at).starts_with(word)) {
                // What follows the word is not examined here; in truex, the x fails in `Run`.
                _at += word.size();
                return Deliver(value);
            }
        Fail("expected a value");
    }

    /// Passes over white space and comments.
    void SkipSpace()
    {
        while (_at < _text.size()) {
            const std::string_view rest = _text.substr(_at);
            if (rest[0] == ' ' || rest[0] == '\t' || rest[0] == '\n' || rest[0] == '\r') {
                ++_at;
            } else if (rest.starts_with("//")) {
                const std::size_t end = rest.find('\n');
                // A line comment may end with the text, unlike a block comment.
                _at = end == rest.npos ? _text.size() : _at + end + 1;
            } else if (rest.starts_with("/*")) {
                const std::size_t end = rest.find("*/", 2);
                if (end == rest.npos)
                    Fail("the text ends inside a comment");
                _at += end + 2;
            } else {
                return;
            }
        }
    }

    char Peek() const
    {
        // Throwing at the end of the text lets callers use the result without a bounds check of
        // their own.
        if (_at == _text.size())
            Fail("the text ends too early");
        return _text[_at];
    }

    char Next()
    {
        const char next = Peek();
        ++_at;
        return next;
    }

    /// The path of the slot being filled in the first `depth` open containers: "userWorld.ItemsData[3]".
    std::string SlotPath(std::size_t depth) const
    {
        std::string path;
        // A depth of 0 gives an empty path, which stands for the root. Long keys are shortened by
        // `Quoted`.
        for (std::size_t level = 0; level < depth; ++level) {
            const Frame& frame = _open[level];
            if (frame.IsObject())
                path += fmt::format("{}{}", path.empty() ? "" : ".", Quoted(frame.key));
            else
                path += fmt::format("[{}]", frame.index);
        }
        return path;
    }

    void Note(const std::string& path, std::string_view what) const
    {
        _repairs.push_back(fmt::format("{}: {}{}{}", _file, path, path.empty() ? "" : ": ", what));
    }

    [[noreturn]] void Fail(std::string_view reason) const
    {
        const std::string_view before = _text.substr(0, _at);
        const std::size_t line = std::ranges::count(before, '\n') + 1;
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t column = _at - (lineStart == before.npos ? 0 : lineStart + 1) + 1;
        throw JsonError(fmt::format("{}: line {}, column {}: {}", _file, line, column, reason));
    }

    std::string_view _text;
    std::string_view _file;
    SalvageLimits _limits;
    std::size_t _values = 0;
    JsonRepairs& _repairs;
    std::size_t _at = 0;
    // Outermost container first, holding at most `MaxJsonDepth` frames.
    std::vector<Frame> _open;
    Json _root;
};

} // namespace

// Adds to `repairs` without clearing it, and lines noted before a `JsonError` is thrown stay
// there. The result owns its strings, so `text` need not outlive the call.
Json SalvageJson(std::string_view text, std::string_view file, SalvageLimits limits, JsonRepairs& repairs)
{
    return Salvager(text, file, limits, repairs).Run();
}

} // namespace engine
