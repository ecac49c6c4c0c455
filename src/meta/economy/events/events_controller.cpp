/*
 * Supplies the general offer scheduler with what is particular to events: the configured models,
 * the saved records, the completed ids and a controller for each type. It also ties the event
 * windows to their controllers, so that a window opens only while its event runs. Starting and
 * ending are left to the base class, which calls the overrides here.
 */
#include "meta/economy/events/events_controller.h"

#include "core/time_utility.h"
#include "gui/view_manager.h"
#include "meta/economy/events/moneybox/moneybox_event_controller.h"
#include "meta/economy/events/ruler/ruler_event_controller.h"
#include "meta/economy/events/start_boosters/start_boosters_event_controller.h"
#include "meta/economy/events/treasure_hunt/treasure_hunt_event_controller.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "services/clock/server_controller.h"

namespace game {
namespace {

bool IsOwnedLongEnough(const OwnedStatue& statue)
{
    // The statue must belong to the ruler event's own record as well as being old enough.
    if (!User().events.ContainsRulerStatue(statue.id))
        return false;
    const std::int64_t unlockTime = User().userWorld.GetUnlockVisualTime(statue.id);
    const std::int64_t now = ServerController::GetServerTimeInMilliseconds().ServerLocalTime;
    // An unlock time of 0 or less fails the condition. With an offset of 48 the statue passes once
    // two full days have gone by since its unlocking, and the exact moment counts.
    return unlockTime > 0 && now >= unlockTime + statue.timeOffsetHour * MillisecondsPerHour;
}

} // namespace

/// A request for the window may wait in a queue, or come from a help page, after its event has ended.
template <class Controller>
void EventsController::TieWindowToEvent(Window window)
{
    Views().OpenOnlyWhile(window, [this] { return GetEventController<Controller>() != nullptr; });
}

EventsController::EventsController() : OfferScheduler("event")
{
    TieWindowToEvent<StartBoostersEventController>(Window::StartBoostersEvent);
    TieWindowToEvent<MoneyboxEventController>(Window::MoneyBox);
    TieWindowToEvent<TreasureHuntEventController>(Window::TreasureHuntWindow);
    TieWindowToEvent<RulerEventController>(Window::Ruler);
    // The collection may also be opened after the ruler event has ended, as long as a finished
    // event is still kept in its state.
    Views().OpenOnlyWhile(Window::RulerCollection, [this] {
        return RulerCollection.finishedEvent || GetEventController<RulerEventController>();
    });
}

template <class Controller>
std::shared_ptr<OfferController> EventsController::Create(const std::shared_ptr<OfferModel>& offer)
{
    // The cast is unchecked, so each case of the switch in CreateController must name the
    // controller whose model belongs to that type.
    const auto model = std::static_pointer_cast<typename Controller::Model>(offer);
    // A controller class may declare a static IsPlayable to refuse a model, and then null is
    // returned. A class without one compiles without the test and is always created.
    if constexpr (requires { Controller::IsPlayable(*model); }) {
        if (!Controller::IsPlayable(*model))
            return nullptr;
    }
    return std::make_shared<Controller>(model, *this);
}

std::shared_ptr<OfferController> EventsController::CreateController(const std::shared_ptr<OfferModel>& offer)
{
    // This cast relies on Configured, which hands out nothing but models of events.
    switch (static_cast<const EventModelBase&>(*offer).Type) {
    case EventType::Ruler: return Create<RulerEventController>(offer);
    case EventType::TreasureHunt: return Create<TreasureHuntEventController>(offer);
    case EventType::StartBoosters: return Create<StartBoostersEventController>(offer);
    case EventType::Moneybox: return Create<MoneyboxEventController>(offer);
    default: throw std::out_of_range("The event " + offer->Id + " is of no known type");
    }
}

OfferScheduler::Models EventsController::Configured() const
{
    return {Config().EventsModel.Events.begin(), Config().EventsModel.Events.end()};
}

OfferScheduler::Records EventsController::Saved() const
{
    return {User().events.Active.begin(), User().events.Active.end()};
}

std::vector<std::string>& EventsController::CompletedIds() const
{
    // Returned by reference, so that what the scheduler changes is the saved list itself.
    return User().events.Completed;
}

void EventsController::RemoveRecord(const std::string& id) const
{
    std::erase_if(User().events.Active, [&](const auto& record) { return record->Id == id; });
}

bool EventsController::Blocks(const ActiveOffer& record, const std::string& otherId) const
{
    // Looks one way only: whether this record's event blocks the other, not whether the other
    // blocks it.
    return Contains(static_cast<const IActiveEvent&>(record).Proto()->BlockedEvents, otherId);
}

bool EventsController::IsAllConditionsAreTrue(const Conditions& conditions) const
{
    // The general conditions are tested first, and the statue is looked up only if they hold and
    // one is asked for.
    return OfferScheduler::IsAllConditionsAreTrue(conditions) &&
           (!conditions.OwnedStatue || IsOwnedLongEnough(*conditions.OwnedStatue));
}

const EventModelBase* EventsController::FirstOfType(EventType type)
{
    // The pointer is not owning; the configuration keeps the model.
    return FindBy(Config().EventsModel.Events, &EventModelBase::Type, type).get();
}

} // namespace game
