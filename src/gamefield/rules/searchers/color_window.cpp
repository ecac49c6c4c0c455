#include "gamefield/rules/searchers/color_window.h"

#include <algorithm>
#include <cstring>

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
#if defined(__SSE2__)
    // A row at a time, sixteen cells wide, of which those past the view are blanked. Each row spills one blank into
    // the next, which is written after it or lies below the view.
    static_assert(Stride < 16 && ViewportColumns <= 16);
    alignas(16) std::array<std::uint8_t, 16> inView{};
    std::fill_n(inView.begin(), _size.x, 0xff);
    const __m128i mask = _mm_load_si128(reinterpret_cast<const __m128i*>(inView.data()));
    for (int y = 0; y < _size.y; ++y) {
        const auto* from = reinterpret_cast<const __m128i*>(matchColors + _firstIndex + y * _fieldWidth);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&_colors[y * Stride]), _mm_and_si128(_mm_loadu_si128(from), mask));
    }
#else
    for (int y = 0; y < _size.y; ++y)
        std::memcpy(&_colors[y * Stride], matchColors + _firstIndex + y * _fieldWidth, _size.x);
#endif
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

} // namespace game
