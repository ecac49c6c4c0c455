#pragma once

#include "core/base_controller.h"

namespace game {

class Building;

/// The strategy that decides what taps and presses on the map do. The map controller swaps it.
class BaseMapBehaviour : public BaseController {
public:
    /// The building being worked on; none unless the behaviour edits one.
    virtual Building* CurrentConstruction() const { return nullptr; }

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void SingleTap() = 0;
    /// Every frame of a held press, from a fifth of the hold interval on: the building under the pointer (or null),
    /// how long it has been held and how long a long press is.
    virtual void LongTap(Building* construction, float currentTapDuration, float longTapDuration) = 0;
    virtual void MouseUp() = 0;
    virtual void HoldClick() = 0;
};

} // namespace game
