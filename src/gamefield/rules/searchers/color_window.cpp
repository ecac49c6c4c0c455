#include "gamefield/rules/searchers/color_window.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {

ColorWindow::ColorWindow(const GameFieldGeometricUtil& geometry)
    : _fieldWidth(geometry.width()),
      _firstIndex(geometry.indexedXYtoIndex(geometry.scroll())),
      _size(std::min(geometry.width() - geometry.scroll().x, ViewportColumns),
            std::min(geometry.height() - geometry.scroll().y, ViewportRows))
{
}

ColorWindow::ColorWindow(const GameField& field, const std::uint8_t* matchColors) : ColorWindow(field.geometry)
{
    for (int y = 0; y < _size.y; ++y)
        std::memcpy(&_colors[y * Stride], matchColors + _firstIndex + y * _fieldWidth, _size.x);
}

ColorWindow::ColorWindow(const GameField& field) : ColorWindow(field.geometry)
{
    // Read into locals, as the bytes written could otherwise alias them.
    const int columns = _size.x;
    const int rows = _size.y;
    // Which cells hold a chip is too random to branch on: an empty one is read as a blank chip.
    static constexpr GameFieldChipData Blank;
    for (int y = 0; y < rows; ++y) {
        const std::optional<GameFieldChipData>* chips = &field.chips[_firstIndex + y * _fieldWidth];
        std::uint8_t* colors = &_colors[y * Stride];
        for (int x = 0; x < columns; ++x) {
            const GameFieldChipData& chip = chips[x] ? *chips[x] : Blank;
            const int matches = int(chip.type == SPEC_TYPE::NONE) & int(!chip.inBag) & int(chip.boxBlockCounter == 0);
            colors[x] = static_cast<std::uint8_t>(chip.color * matches);
        }
    }
}

unsigned ColorWindow::MatchStartsInRow(int y) const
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

unsigned ColorWindow::SameColorInRow(int y, glm::ivec2 origin, std::span<const glm::ivec2> others) const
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
