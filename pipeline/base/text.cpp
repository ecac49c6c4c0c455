/*
 * Splits text, parses numbers and replaces marked stretches; bad numbers and unclosed marks throw.
 */
#include "pipeline/base/text.h"

#include "engine/base/strings.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace pipeline {

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // At the last piece `end` may be npos: substr clamps the oversized count, and the next
        // search from npos finds nothing, which ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double ParseNumber(std::string_view text)
{
    // The bool serves as an offset of 0 or 1, so "+5" is parsed as "5".
    const std::optional<double> number = engine::ParseNumber<double>(text.substr(text.starts_with('+')));
    if (!number || !std::isfinite(*number))
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return *number;
}

std::string ReplaceBetween(std::string_view text, std::string_view open, char close,
                           const std::function<std::string(const std::string&)>& replace)
{
    std::string result;
    for (std::size_t start; (start = text.find(open)) != text.npos;) {
        result += text.substr(0, start);
        text.remove_prefix(start + open.size());
        const std::size_t end = text.find(close);
        if (end == text.npos)
            throw std::runtime_error(fmt::format("a {} lacks its {}", open, close));
        result += replace(std::string(text.substr(0, end)));
        // Only the unread rest is searched, so marks in what `replace` returned are not replaced
        // again. With the marks { and }, "a{b}c" adds "a", then what "b" becomes, and leaves "c".
        text.remove_prefix(end + 1);
    }
    return result += text;
}

} // namespace pipeline
