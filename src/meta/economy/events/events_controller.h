#pragma once

#include "meta/economy/events/ruler/ruler_collection_state.h"
#include "meta/economy/offers/offer_scheduler.h"
#include "model/config/events_model.h"

namespace game {

/// Runs the timed events of "events.json".
class EventsController final : public OfferScheduler {
public:
    EventsController();

    /// The first running event of that class, or null.
    template <class Controller>
    Controller* GetEventController() const
    {
        return FindByClass<Controller>().get();
    }

    /// The same for a window or an icon, which may outlast the event.
    template <class Controller>
    std::shared_ptr<Controller> ShareEventController() const
    {
        return FindByClass<Controller>();
    }

    OfferController* GetEventControllerById(std::string_view id) const { return FindById(id); }

    /// The first configured event of that type; null when there is none, or it is not a `Model`.
    template <class Model = EventModelBase>
    const Model* GetEventProtoByType(EventType type) const
    {
        return dynamic_cast<const Model*>(FirstOfType(type));
    }

    void TryToStartEventById(const std::string& id) { TryToStartById(id); }

    RulerCollectionState RulerCollection;

private:
    Models Configured() const override;
    Records Saved() const override;
    std::vector<std::string>& CompletedIds() const override;
    void RemoveRecord(const std::string& id) const override;
    std::shared_ptr<OfferController> CreateController(const std::shared_ptr<OfferModel>& offer) override;
    bool Blocks(const ActiveOffer& record, const std::string& otherId) const override;
    bool IsAllConditionsAreTrue(const Conditions& conditions) const override;

    template <class Controller>
    std::shared_ptr<OfferController> Create(const std::shared_ptr<OfferModel>& offer);
    template <class Controller>
    void TieWindowToEvent(Window window);

    static const EventModelBase* FirstOfType(EventType type);
};

} // namespace game
