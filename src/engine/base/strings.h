#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

/// Compares ASCII letters without regard to their case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The number that the whole of `text` spells, whatever the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, auto... base)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace engine
