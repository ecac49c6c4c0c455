#include "gamefield/rules/searchers/possible_moves_searcher.h"

#include "gamefield/rules/searchers/color_window.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game::PossiblesMovesSearcher {
namespace {

/// A field in play seldom offers more.
constexpr std::size_t ExpectedMoves = 32;

/// Chips that one swap turns into a match, as offsets from the top-left corner of the box around them.
struct Pattern {
    /// In the picture, rows are parted by slashes; C is the chip that moves, T its target and m a chip of its colour.
    consteval Pattern(const char* picture)
    {
        glm::ivec2 place{};
        for (const char code : std::string_view(picture)) {
            if (code == '/') {
                place = {0, place.y + 1};
                continue;
            }
            if (code == 'C')
                mover = place;
            if (code == 'T')
                target = place;
            if (code == 'T' || code == 'm')
                matched[matchedCount++] = place;
            if (code == 'm')
                partners[partnerCount++] = place;
            ++place.x;
        }
        std::sort(matched.begin(), matched.begin() + matchedCount,
                  [](glm::ivec2 a, glm::ivec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    }

    std::span<const glm::ivec2> Matched() const { return std::span(matched).first(matchedCount); }
    std::span<const glm::ivec2> Partners() const { return std::span(partners).first(partnerCount); }

    glm::ivec2 mover{};
    glm::ivec2 target{};
    std::array<glm::ivec2, 4> matched{}; ///< The target and the partners, column by column.
    std::size_t matchedCount = 0;
    std::array<glm::ivec2, 3> partners{}; ///< The chips of the mover's colour that wait for it.
    std::size_t partnerCount = 0;
};

// clang-format off
constexpr Pattern Patterns[] = {
    // Along a line, to its end.
    "CTmm", "C/T/m/m", "mmTC", "m/m/T/C",
    // From the side, to the end of a line.
    "Tmm/C..", "TC/m./m.", "C../Tmm", "CT/.m/.m", "mmT/..C", "m./m./TC", "..C/mmT", ".m/.m/CT",
    // From the side, into the gap of a line.
    "mTm/.C.", "m./TC/m.", ".C./mTm", ".m/CT/.m",
    // Into the corner of a square.
    "CTm/.mm", "C./Tm/mm", ".mm/CTm", ".C/mT/mm", "mTC/mm.", "mm/Tm/C.", "mm./mTC", "mm/mT/.C",
};
// clang-format on

/// Adds the move to those from `first` on, or the cells that it matches to the same move that another pattern found.
void AddPatternMove(const GameField& field, const Pattern& pattern, int corner, std::vector<PossibleMoveData>& moves,
                    std::size_t first)
{
    const GameFieldGeometricUtil& geometry = field.geometry;
    const int from = corner + geometry.indexedXYtoIndex(pattern.mover);
    const int to = corner + geometry.indexedXYtoIndex(pattern.target);
    if (!field.CanExchange(from, to))
        return;

    auto move = std::ranges::find_if(moves.begin() + static_cast<std::ptrdiff_t>(first), moves.end(),
                                     [&](const auto& known) { return known.From == from && known.To == to; });
    if (move == moves.end())
        move = moves.insert(move, {from, to});

    for (const glm::ivec2 offset : pattern.Matched()) {
        const int index = corner + geometry.indexedXYtoIndex(offset);
        if (!move->MatchIndexes.contains(index))
            move->MatchIndexes.push_back(index);
    }
}

/// A colour bomb is not tapped, but swapped with a chip that has a colour or with another of its kind.
void AddMultiMoves(const GameField& field, int index, std::vector<PossibleMoveData>& moves)
{
    for (const glm::ivec2 step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int neighbour = field.geometry.visibleIndexAt(field.geometry.indexToIndexedXY(index) + step);
        const auto* chip = field.chipAt(neighbour);
        if (chip && (chip->color != 0 || chip->type == SPEC_TYPE::MULTI) && !chip->HasProtects() &&
            field.CanExchange(index, neighbour))
            moves.push_back({index, neighbour, {neighbour, index}});
    }
}

/// Adds the swaps that match after the moves listed already, each once.
void AddPatternMoves(const GameField& field, const ColorWindow& window, std::vector<PossibleMoveData>& moves)
{
    const std::size_t first = moves.size();
    // Row by row, each pattern is tried at every cell at once; the moves are then taken cell by cell, and at each
    // cell pattern by pattern, as if each had been tried in turn.
    static_assert(std::size(Patterns) <= 32);
    for (int y = 0; y < window.Rows(); ++y) {
        // By column, the patterns that fit there. Spelt out pattern by pattern, so that the cells that several of
        // them read are read once.
        std::array<std::uint32_t, ViewportColumns> fitting{};
        [&]<std::size_t... Number>(std::index_sequence<Number...>) {
            const auto note = [&](std::size_t number, unsigned columns) {
                for (; columns != 0; columns &= columns - 1)
                    fitting[std::countr_zero(columns)] |= std::uint32_t{1} << number;
            };
            (note(Number, window.SameColorInRow(y, Patterns[Number].mover, Patterns[Number].Partners())), ...);
        }(std::make_index_sequence<std::size(Patterns)>());
        for (int x = 0; x < ViewportColumns; ++x) {
            for (std::uint32_t numbers = fitting[x]; numbers != 0; numbers &= numbers - 1)
                AddPatternMove(field, Patterns[std::countr_zero(numbers)], window.IndexAt(x, y), moves, first);
        }
    }
}

/// Every move in view, from the colours in `window`.
void Search(const GameField& field, const ColorWindow& window, std::vector<PossibleMoveData>& moves)
{
    moves.clear();
    moves.reserve(ExpectedMoves);
    for (const int index : field.geometry.viewportIndexes()) {
        if (!field.CanActivate(index) || !field.cells[index])
            continue;
        if (field.CanActivateOnTap(index))
            moves.push_back({index, index, {index}});
        else
            AddMultiMoves(field, index, moves);
    }
    AddPatternMoves(field, window, moves);
}

} // namespace

std::vector<PossibleMoveData> search(const GameField& field)
{
    std::vector<PossibleMoveData> moves;
    Search(field, ColorWindow(field), moves);
    return moves;
}

void search(const GameField& field, const std::uint8_t* matchColors, std::vector<PossibleMoveData>& moves)
{
    Search(field, ColorWindow(field, matchColors), moves);
}

std::vector<PossibleMoveData> searchPatternMoves(const GameField& field)
{
    std::vector<PossibleMoveData> moves;
    moves.reserve(ExpectedMoves);
    AddPatternMoves(field, ColorWindow(field), moves);
    return moves;
}

} // namespace game::PossiblesMovesSearcher
