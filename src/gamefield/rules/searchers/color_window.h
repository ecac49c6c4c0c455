#pragma once

#include "gamefield/rules/model/game_field.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {

/// The colours with which the chips in view can match, 0 for none, in a small grid with a blank margin to the right and
/// below. The searches that run after every step of a fall compare these without minding edges, holes or covers.
class ColorWindow {
public:
    /// How far from a cell in view the grid may be read.
    static constexpr int Margin = 3;

    /// One cell in view, from which those to its right and below it are read.
    class Cursor {
    public:
        explicit Cursor(const std::uint8_t* color) : _color(color) {}
        int operator[](glm::ivec2 offset) const { return _color[offset.x + offset.y * Stride]; }

    private:
        const std::uint8_t* _color;
    };

    explicit ColorWindow(const GameField& field);
    /// The same, from the colours that the census keeps of the field.
    ColorWindow(const GameField& field, const std::uint8_t* matchColors);

    /// The cells of row `y` in view from which a line of three or a square of the same colour runs right and down, as
    /// bits by column.
    unsigned MatchStartsInRow(int y) const;

    /// The cells of row `y` in view at whose offset `origin` lies a chip that can match, of the same colour as those at
    /// each of the `others` offsets, as bits by column. Offsets reach no further right or down than `Margin`.
    unsigned SameColorInRow(int y, glm::ivec2 origin, std::span<const glm::ivec2> others) const;

    /// The index of the cell in view at a column of row `y`.
    int IndexAt(int x, int y) const { return _firstIndex + x + y * _fieldWidth; }
    int Rows() const { return _size.y; }

    /// A cell in view from which a match of one colour runs right and down, and which kinds run from it.
    struct MatchStart {
        int index;
        bool row;    ///< Three along the row.
        bool column; ///< Three down the column.
        bool square;
    };

    /// Calls `visit` with each cell in view from which a line of three or a square runs right and down, in rising
    /// order.
    void ForEachMatchStart(auto visit) const
    {
        for (int y = 0; y < _size.y; ++y) {
            for (unsigned starts = MatchStartsInRow(y); starts != 0; starts &= starts - 1) {
                const int x = std::countr_zero(starts);
                const Cursor cell(&_colors[x + y * Stride]);
                const int color = cell[{0, 0}];
                const bool right = cell[{1, 0}] == color;
                const bool below = cell[{0, 1}] == color;
                visit(MatchStart{.index = _firstIndex + x + y * _fieldWidth,
                                 .row = right && cell[{2, 0}] == color,
                                 .column = below && cell[{0, 2}] == color,
                                 .square = right && below && cell[{1, 1}] == color});
            }
        }
    }

private:
    static constexpr int Stride = ViewportColumns + Margin;

    /// Takes the place of the view in the field.
    explicit ColorWindow(const GameFieldGeometricUtil& geometry);

    int _fieldWidth;
    int _firstIndex;
    glm::ivec2 _size;
    /// With room for sixteen cells read at once from anywhere within the margin.
    std::array<std::uint8_t, Stride*(ViewportRows + Margin) + 16> _colors{};
};

// The two row tests run for every row of every search, so they are inlined into the searches.

inline unsigned ColorWindow::MatchStartsInRow(int y) const
{
    const std::uint8_t* colors = &_colors[y * Stride];
    const unsigned inView = (1u << _size.x) - 1;
#if defined(__SSE2__)
    // Sixteen cells at once. What lies past the row's end in the grid belongs to columns outside the view.
    static_assert((ViewportRows + 1) * Stride + 16 <= Stride * (ViewportRows + Margin), "the last row reads too far");
    const auto load = [&](int x, int y) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(colors + x + y * Stride));
    };
    const __m128i color = load(0, 0);
    const __m128i right = _mm_cmpeq_epi8(load(1, 0), color);
    const __m128i below = _mm_cmpeq_epi8(load(0, 1), color);
    const __m128i row = _mm_and_si128(right, _mm_cmpeq_epi8(load(2, 0), color));
    const __m128i column = _mm_and_si128(below, _mm_cmpeq_epi8(load(0, 2), color));
    const __m128i square = _mm_and_si128(_mm_and_si128(right, below), _mm_cmpeq_epi8(load(1, 1), color));
    const __m128i any = _mm_or_si128(_mm_or_si128(row, column), square);
    const __m128i blank = _mm_cmpeq_epi8(color, _mm_setzero_si128());
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(blank, any))) & inView;
#else
    unsigned starts = 0;
    for (int x = 0; x < _size.x; ++x) {
        const Cursor cell(colors + x);
        const int color = cell[{0, 0}];
        const bool right = cell[{1, 0}] == color;
        const bool below = cell[{0, 1}] == color;
        const bool row = right && cell[{2, 0}] == color;
        const bool column = below && cell[{0, 2}] == color;
        const bool square = right && below && cell[{1, 1}] == color;
        starts |= unsigned((row || column || square) && color != 0) << x;
    }
    return starts & inView;
#endif
}

inline unsigned ColorWindow::SameColorInRow(int y, glm::ivec2 origin, std::span<const glm::ivec2> others) const
{
    const std::uint8_t* row = &_colors[y * Stride];
    const unsigned inView = (1u << _size.x) - 1;
#if defined(__SSE2__)
    const auto load = [&](glm::ivec2 offset) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + offset.x + offset.y * Stride));
    };
    const __m128i color = load(origin);
    __m128i same = _mm_xor_si128(_mm_cmpeq_epi8(color, _mm_setzero_si128()), _mm_set1_epi8(-1));
    for (const glm::ivec2 other : others)
        same = _mm_and_si128(same, _mm_cmpeq_epi8(load(other), color));
    return static_cast<unsigned>(_mm_movemask_epi8(same)) & inView;
#else
    unsigned cells = 0;
    for (int x = 0; x < _size.x; ++x) {
        const Cursor cell(row + x);
        const int color = cell[origin];
        bool same = color != 0;
        for (const glm::ivec2 other : others)
            same = same && cell[other] == color;
        cells |= unsigned(same) << x;
    }
    return cells & inView;
#endif
}

} // namespace game
