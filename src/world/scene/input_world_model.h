#pragma once

#include "core/reactive_value.h"

namespace game {

/// What the pointer is doing on the world map.
class InputWorldModel {
public:
    ReactiveValue<bool> IsActiveHoldClick;
    ReactiveValue<bool> SingleTap;
    ReactiveValue<bool> IsDrag;
    ReactiveValue<bool> IsSwipe;
};

} // namespace game
