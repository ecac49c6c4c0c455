/*
 * Keeps the listeners of a signal in a shared list that is replaced rather than changed, so a
 * raise can walk its snapshot while others join or leave. Ending a connection just marks its slot;
 * the next `Add` or `Snapshot` leaves it out.
 */
#include "engine/base/signal.h"

#include <algorithm>

namespace engine {
namespace detail {
namespace {

bool IsLive(const std::shared_ptr<Slot>& slot)
{
    return !slot->ended && !slot->OwnerDied();
}

} // namespace

void SignalBase::Disconnect(const Object* owner)
{
    // A null `owner` ends the connections made without one.
    if (_slots)
        for (const auto& slot : *_slots)
            slot->ended |= slot->owner == owner;
}

bool SignalBase::IsConnected(const Object* owner) const
{
    return _slots && std::ranges::any_of(*_slots, [&](auto& slot) { return slot->owner == owner && IsLive(slot); });
}

void SignalBase::Add(std::shared_ptr<Slot> slot, const Object* owner)
{
    slot->owner = owner;
    if (owner)
        slot->ownerLife = owner->Lifeline();

    auto slots = LiveSlots();
    slots->push_back(std::move(slot));
    _slots = std::move(slots);
}

std::shared_ptr<const SignalBase::Slots> SignalBase::Snapshot() const
{
    // Copies the list only if a slot has died; otherwise raises share the same one.
    if (_slots && !std::ranges::all_of(*_slots, IsLive))
        _slots = LiveSlots();
    return _slots;
}

Slot* SignalBase::Find(const Object* owner, const MethodKey& method) const
{
    // Slots stand in the order they joined, so the last match is the newest.
    Slot* newest = nullptr;
    if (_slots)
        for (const auto& slot : *_slots)
            if (slot->owner == owner && slot->method == method && IsLive(slot))
                newest = slot.get();
    return newest;
}

std::shared_ptr<SignalBase::Slots> SignalBase::LiveSlots() const
{
    auto live = std::make_shared<Slots>();
    if (_slots)
        std::ranges::copy_if(*_slots, std::back_inserter(*live), IsLive);
    return live;
}

} // namespace detail

void Connection::Disconnect()
{
    // The slot may already be gone, and then there is nothing to end.
    if (const auto slot = _slot.lock())
        slot->ended = true;
}

} // namespace engine
