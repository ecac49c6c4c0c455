#include "tools/link_reader.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace game {
namespace {

constexpr std::array<int, 3> KnownCodes{100, 200, 250};

bool IsKnown(int code)
{
    return std::ranges::find(KnownCodes, code) != KnownCodes.end();
}

} // namespace

void LinkReader::Take(std::string_view chunk)
{
    if (chunk.empty() || _discarding != Discarding::No)
        return;

    if (_code == 0) {
        const int code = static_cast<unsigned char>(chunk.front());
        if (!IsKnown(code)) {
            _discarding = Discarding::UnknownCode;
            _notes.push_back(
                fmt::format("The design tool sent a message with the unknown code {}; it is dropped", code));
            return;
        }
        _code = code;
        chunk.remove_prefix(1);
    }
    Append(chunk);
}

void LinkReader::Append(std::string_view bytes)
{
    if (_text.size() + bytes.size() > MaxMessageBytes) {
        _notes.push_back(
            fmt::format("The design tool sent a message of more than {} MiB; it is dropped", MaxMessageBytes >> 20));
        _discarding = Discarding::TooLong;
        _code = 0;
        _text = {};
        return;
    }

    // The text is ASCII: what lies above it arrives as a question mark.
    const std::size_t start = _text.size();
    _text += bytes;
    std::ranges::replace_if(
        _text.begin() + std::ptrdiff_t(start), _text.end(), [](char c) { return static_cast<unsigned char>(c) > 127; },
        '?');
}

std::optional<ExternalCommand> LinkReader::Gap()
{
    if (std::exchange(_discarding, Discarding::No) != Discarding::No || _code == 0 || _text.empty())
        return std::nullopt;
    return ExternalCommand{std::exchange(_code, 0), std::exchange(_text, {})};
}

} // namespace game
