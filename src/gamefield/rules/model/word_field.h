#pragma once

#include <cstdint>

namespace game {

/// A run of bits within a packed cell or chip word.
struct WordField {
    constexpr int Read(std::uint32_t word) const { return static_cast<int>(word >> shift & Mask()); }
    constexpr std::uint32_t Pack(auto value) const { return (static_cast<std::uint32_t>(value) & Mask()) << shift; }
    constexpr std::uint32_t Mask() const { return (1u << width) - 1; }

    int shift;
    int width;
};

} // namespace game
