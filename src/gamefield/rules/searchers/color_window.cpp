#include "gamefield/rules/searchers/color_window.h"

#include <algorithm>

namespace game {

ColorWindow::ColorWindow(const GameField& field)
    : _fieldWidth(field.geometry.width()),
      _firstIndex(field.geometry.indexedXYtoIndex(field.geometry.scroll())),
      _size(std::min(field.geometry.width() - field.geometry.scroll().x, ViewportColumns),
            std::min(field.geometry.height() - field.geometry.scroll().y, ViewportRows))
{
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x)
            _colors[x + y * Stride] = static_cast<std::uint8_t>(field.MatchColorAt(_firstIndex + x + y * _fieldWidth));
    }
}

} // namespace game
