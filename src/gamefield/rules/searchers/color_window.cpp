#include "gamefield/rules/searchers/color_window.h"

#include <algorithm>

namespace game {

ColorWindow::ColorWindow(const GameField& field)
    : _fieldWidth(field.geometry.width()),
      _firstIndex(field.geometry.indexedXYtoIndex(field.geometry.scroll())),
      _size(std::min(field.geometry.width() - field.geometry.scroll().x, ViewportColumns),
            std::min(field.geometry.height() - field.geometry.scroll().y, ViewportRows))
{
    // Read into locals, as the bytes written could otherwise alias them.
    const int columns = _size.x;
    const int rows = _size.y;
    for (int y = 0; y < rows; ++y) {
        const std::optional<GameFieldChipData>* chips = &field.chips[_firstIndex + y * _fieldWidth];
        std::uint8_t* colors = &_colors[y * Stride];
        for (int x = 0; x < columns; ++x) {
            const auto& chip = chips[x];
            colors[x] = static_cast<std::uint8_t>(chip && chip->CanMatch() ? chip->color : 0);
        }
    }
}

} // namespace game
