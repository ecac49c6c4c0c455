#include "gamefield/rules/machine/field_clock.h"

namespace game {
FieldClock::~FieldClock()
{
    // The actions whose timers have not come, which the scheduler now passes over.
    for (const auto& place : _places) {
        if (place->destroy)
            place->destroy(place->storage);
    }
}

std::uint32_t FieldClock::TakePlace()
{
    if (_freePlaces.empty()) {
        _places.push_back(std::make_unique<Place>());
        return static_cast<std::uint32_t>(_places.size() - 1);
    }
    const std::uint32_t place = _freePlaces.back();
    _freePlaces.pop_back();
    return place;
}

void FieldClock::Fire(std::uint32_t place)
{
    const auto keptAlive = _attempt.shared_from_this();
    // Given back even when the action throws.
    struct Releaser {
        FieldClock& clock;
        std::uint32_t place;
        ~Releaser() { clock.Release(place); }
    } releaser{*this, place};
    Place& taken = *_places[place];
    taken.call(taken.storage);
}

void FieldClock::Release(std::uint32_t place)
{
    Place& taken = *_places[place];
    std::exchange(taken.destroy, nullptr)(taken.storage);
    taken.call = nullptr;
    _freePlaces.push_back(place);
}

} // namespace game
