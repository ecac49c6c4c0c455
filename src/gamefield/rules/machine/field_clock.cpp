#include "gamefield/rules/machine/field_clock.h"

namespace game {
namespace {

/// A timer that is set for the end of a lock may fire a rounding error before it.
constexpr double RoundingSeconds = 1e-5;

} // namespace

float FieldClock::Until(double time) const
{
    const double left = time - Now();
    return left > RoundingSeconds ? static_cast<float>(left) : 0;
}

} // namespace game
