#pragma once

#include "gamefield/rules/model/chip_data.h"

#include <array>
#include <span>

namespace engine {
class Random;
}

namespace game {

/// Colours to draw from: a basket that holds each colour as many times as its weight says.
class ColorBasket {
public:
    /// Entry i is the weight of colour i + 1.
    explicit ColorBasket(std::span<const int> weights);

    int Size() const { return _size; }
    bool IsEmpty() const { return _size == 0; }
    /// The colour at a position below `Size`.
    int At(int position) const;
    int Draw(engine::Random& random) const;
    /// Draws a colour and removes every copy of it.
    int Take(engine::Random& random);

private:
    std::array<int, ColorCount> _weights{};
    int _size = 0;
};

} // namespace game
