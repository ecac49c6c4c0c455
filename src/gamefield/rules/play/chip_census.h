#pragma once

#include "gamefield/rules/model/chip_data.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace game {

struct GameField;

/// Which cells of the field hold no chip, the colour with which each can match, and how many of the pieces that walk
/// or leave by themselves are on it, kept up to date as chips come and go. The states that look for these after every
/// step of a fall read them here rather than going over the whole field.
class ChipCensus {
public:
    /// Counts the field afresh, after it has been written whole.
    void Recount(const GameField& field);
    /// Notes that the cell's chip has been replaced, by nothing or by another.
    void Update(int index, const std::optional<GameFieldChipData>& before,
                const std::optional<GameFieldChipData>& after);
    /// Notes that the chip of one cell has gone to another, which had none.
    void Move(int from, int to)
    {
        ++_colorChanges;
        _matchColors[to] = std::exchange(_matchColors[from], 0);
        _chipless[to / WordBits] &= ~Bit(to);
        _chipless[from / WordBits] |= Bit(from);
        SetBit(_anchored, to, HasBit(_anchored, from));
        SetBit(_anchored, from, false);
    }
    /// Notes that the cell's chip has been changed where it lies.
    void Renew(int index, const std::optional<GameFieldChipData>& chip) { Update(index, chip, chip); }

    /// Whether each cell is without a chip, as bits in words of 64 cells.
    std::span<const std::uint64_t> ChiplessWords() const { return _chipless; }
    /// Calls `visit` with each cell without a chip, in rising order.
    void ForEachChipless(auto visit) const
    {
        for (std::size_t word = 0; word < _chipless.size(); ++word) {
            for (std::uint64_t bits = _chipless[word]; bits != 0; bits &= bits - 1)
                visit(static_cast<int>(word * WordBits) + std::countr_zero(bits));
        }
    }

    /// By cell, the colour with which its chip can match, or 0. Sixteen bytes may be read from any cell at once.
    const std::uint8_t* MatchColors() const { return _matchColors.data(); }

    /// Flowers and lemurs, which leave by the exits.
    int Escapees() const { return _escapees; }
    int Crabs() const { return _crabs; }
    /// Whether any chip cannot fall, and so holds up those above it.
    bool AnyAnchored() const
    {
        return std::ranges::any_of(_anchored, [](std::uint64_t word) { return word != 0; });
    }

    /// Grows whenever the colour of a cell may have changed, so that a search of the colours may be known to find what
    /// it found last time.
    std::uint64_t ColorChanges() const { return _colorChanges; }

    /// Whether the two have counted the same chips, however they came to.
    bool operator==(const ChipCensus& other) const
    {
        return _chipless == other._chipless && _matchColors == other._matchColors && _anchored == other._anchored &&
               _escapees == other._escapees && _crabs == other._crabs;
    }

private:
    static constexpr std::size_t WordBits = 64;
    /// Past the last cell, which the searches may read in sixteens.
    static constexpr std::size_t MatchColorsReadAhead = 16;

    static std::uint64_t Bit(int index) { return std::uint64_t{1} << (index % WordBits); }
    static bool HasBit(const std::vector<std::uint64_t>& words, int index)
    {
        return (words[index / WordBits] & Bit(index)) != 0;
    }
    static void SetBit(std::vector<std::uint64_t>& words, int index, bool set)
    {
        std::uint64_t& word = words[index / WordBits];
        word = set ? word | Bit(index) : word & ~Bit(index);
    }
    void Count(const std::optional<GameFieldChipData>& chip, int change);

    std::vector<std::uint64_t> _chipless;
    std::vector<std::uint8_t> _matchColors;
    /// By cell, whether its chip cannot fall. Kept by cell, as a hit changes a chip's layers before it tells.
    std::vector<std::uint64_t> _anchored;
    int _escapees = 0;
    int _crabs = 0;
    std::uint64_t _colorChanges = 0;
};

} // namespace game
