/*
 * Splits, trims and compares text without copying it: the pieces that come out of Split and Trim
 * are views into the caller's characters, which must outlive them.
 */
#include "engine/base/strings.h"

#include <algorithm>

namespace engine {

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, so "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return a.size() == b.size() && std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace engine
