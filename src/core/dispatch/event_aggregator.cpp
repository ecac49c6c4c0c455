/*
 * Detaches one listener from every event type, or empties the whole bus.
 */
#include "core/dispatch/event_aggregator.h"

namespace game {

void EventAggregator::ReleaseListener(const Object* listener)
{
    for (const auto& [type, container] : Containers())
        container->Disconnect(listener);
}

void EventAggregator::ForceClean()
{
    // Emptied before the signal, so that listeners rejoining on `Cleaned` are kept.
    Containers().clear();
    Cleaned().Raise();
}

} // namespace game
