#pragma once

#include "meta/economy/events/events_controller.h"
#include "model/state/user_data.h"

namespace game {

/// Base of the controllers of events, with their own classes of record and configuration. A kind inherits the
/// constructor, which finds the event's saved record or adds a new one.
template <class TData, class TModel>
class EventControllerBase : public OfferController {
public:
    using Model = TModel;

    EventControllerBase(const std::shared_ptr<TModel>& model, EventsController& scheduler)
        : OfferController(FindOrAddRecord<TData>(User().events.Active, model), model, scheduler)
    {
    }

    TData& GetData() const { return static_cast<TData&>(Record()); }
    const TModel& GetProto() const { return *GetData().proto; }
    Window GetHelpWindow() const { return GetProto().HelpWindow; }
    const std::string& GetEventId() const { return GetProto().Id; }

protected:
    void CompleteEvent(bool finish) { Complete(finish); }
};

} // namespace game
