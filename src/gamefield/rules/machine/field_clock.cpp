#include "gamefield/rules/machine/field_clock.h"

#include "engine/base/log.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace game {

FieldClock::FieldClock(engine::Scheduler& scheduler, engine::Object& attempt) : _scheduler(scheduler), _attempt(attempt)
{
    _scheduler.Attach(*this);
}

FieldClock::~FieldClock()
{
    _scheduler.Detach(*this);
    // The actions whose timers have not come.
    for (std::uint32_t place = 0; place < _placeCount; ++place) {
        if (PlaceAt(place).call)
            PlaceAt(place).Clear();
    }
}

void FieldClock::Place::Clear()
{
    if (destroy)
        std::exchange(destroy, nullptr)(storage);
    call = nullptr;
}

std::uint32_t FieldClock::TakePlace()
{
    if (!_freePlaces.empty()) {
        const std::uint32_t place = _freePlaces.back();
        _freePlaces.pop_back();
        return place;
    }
    if (_placeCount == std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many timers of the field waiting");
    if (_placeCount % PlacesPerChunk == 0)
        _places.push_back(std::make_unique<Place[]>(PlacesPerChunk));
    return _placeCount++;
}

void FieldClock::Queue(float seconds, std::uint32_t place)
{
    // Reckoned as the scheduler reckons its own, so that each timer falls in the frame it would have there.
    const double due = Now() + std::max(double(seconds), 0.0);
    if (_scheduler.HasCome(due)) {
        // It must wait for the next frame. That is rare enough to leave to the scheduler, which knows the frames.
        _scheduler.After(&_attempt, seconds, [this, place] { Fire(place); });
        return;
    }
    // A new timer is most often the latest, and goes to the front.
    const Key key{due, _scheduler.TakeOrder()};
    const auto later = std::ranges::find_if(_timers, [&](const Timer& timer) { return Earlier(timer.key, key); });
    if (_timers.insert(later, {key, place}) == _timers.end() - 1)
        _scheduler.SetNext(*this, key);
}

void FieldClock::FireNext()
{
    const std::uint32_t place = _timers.back().place;
    _timers.pop_back();
    _scheduler.SetNext(*this, _timers.empty() ? Never : _timers.back().key);
    Fire(place);
}

void FieldClock::Fire(std::uint32_t taken)
{
    // Once the action has let go of the attempt's last other holder, the attempt and this clock go with this.
    const auto keptAlive = _attempt.shared_from_this();
    Place& place = PlaceAt(taken);
    engine::Guarded("a timer", [&place] { place.call(place.storage); });
    place.Clear();
    _freePlaces.push_back(taken);
}

} // namespace game
