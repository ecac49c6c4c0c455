/*
 * Draws a colour by picking a position among all the copies and walking the weights to find whose
 * copy it is.
 */
#include "gamefield/rules/play/color_basket.h"

#include "engine/base/random.h"

#include <utility>

namespace game {

ColorBasket::ColorBasket(std::span<const int> weights)
{
    for (std::size_t i = 0; i < weights.size() && i < _weights.size(); ++i) {
        _weights[i] = weights[i];
        _size += weights[i];
    }
}

int ColorBasket::At(int position) const
{
    int color = 1;
    // With weights 2, 0, 3, position 2 passes colour 1, becomes 0, skips the weightless colour 2
    // and stops at 3. A position of `Size` or more would run off the array.
    for (; position >= _weights[color - 1]; ++color)
        position -= _weights[color - 1];
    return color;
}

int ColorBasket::Draw(engine::Random& random) const
{
    return At(random.Range(0, _size));
}

int ColorBasket::Take(engine::Random& random)
{
    const int color = Draw(random);
    // Zeroing the weight and shrinking the size by it together keeps `_size` equal to the sum of
    // the weights.
    _size -= std::exchange(_weights[color - 1], 0);
    return color;
}

} // namespace game
