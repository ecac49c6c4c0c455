/*
 * Describes how the player's events are saved and what each kind adds to the common run of an
 * offer. A saved event gets its class from its type and its configuration from its id; `Init` and
 * `Reset` then begin and end its runs. `Update` has to find the configuration before either is
 * called, since both read it.
 */
#include "model/state/events_data.h"

#include "engine/json/fields.h"
#include "meta/economy/events/ruler/ruler_statues.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/state/user_data.h"

namespace game {

void IActiveEvent::Describe(Fields<IActiveEvent>& fields)
{
    fields.Add("Id", &IActiveEvent::Id);
    fields.Add("StartTimestamp", &IActiveEvent::StartTimestamp);
    fields.Add("Type", &IActiveEvent::Type);
    fields.Add("isInited", &IActiveEvent::isInited);
    fields.Add("CooldownTimestamp", &IActiveEvent::CooldownTimestamp);
}

void IActiveEvent::DescribeFamily(engine::Family<IActiveEvent>& family)
{
    // The saved `Type` selects the class to create, so a new kind of event needs an entry here to
    // be read back.
    family.TagKey("Type");
    family.Add<RulerEventData>(EventType::Ruler);
    family.Add<StartBoostersEventData>(EventType::StartBoosters);
    family.Add<MoneyboxEventData>(EventType::Moneybox);
    family.Add<TreasureHuntEventData>(EventType::TreasureHunt);
}

std::shared_ptr<EventModelBase> IActiveEvent::FindProto() const
{
    return SystemModel::Current().EventsModel.GetBy(Id);
}

void RulerEventData::Describe(Fields<RulerEventData>& fields)
{
    fields.Add("Statue", &RulerEventData::Statue);
    fields.Add("NeedComplete", &RulerEventData::NeedComplete);
    fields.Add("CompletedSteps", &RulerEventData::CompletedSteps);
    fields.Include<IActiveEvent>();
}

void RulerEventData::Init(const UserData& user)
{
    // The base has the same check, but it returns to this method, which would then choose another
    // statue in the middle of a run.
    if (isInited)
        return;
    ActiveOffer::Init(user);
    Statue = ChooseRulerStatue(*proto, user.events);
}

void RulerEventData::Reset()
{
    // `Statue` keeps its value through the pause, until the next `Init` replaces it.
    ActiveOffer::Reset();
    CompletedSteps = 0;
    NeedComplete = false;
}

int RulerEventData::ClosestMaxKey(bool needOffset) const
{
    // `upper_bound` finds keys strictly above its argument. With gifts at 3 and 5 and three steps
    // completed, the plain search gives 5, while the offset one searches above 2 and gives 3.
    const auto next = proto->StepsProto.upper_bound(needOffset ? CompletedSteps - 1 : CompletedSteps);
    return next == proto->StepsProto.end() ? std::numeric_limits<int>::max() : next->first;
}

void StartBoostersEventData::Describe(Fields<StartBoostersEventData>& fields)
{
    fields.Add("completedLevelsWithoutLoose", &StartBoostersEventData::completedLevelsWithoutLoose);
    fields.Add("levelIsOpened", &StartBoostersEventData::levelIsOpened);
    fields.Include<IActiveEvent>();
}

void StartBoostersEventData::Reset()
{
    ActiveOffer::Reset();
    levelIsOpened = false;
    completedLevelsWithoutLoose = 0;
}

void MoneyboxEventData::Describe(Fields<MoneyboxEventData>& fields)
{
    fields.Add("AccumulatedAmount", &MoneyboxEventData::AccumulatedAmount);
    fields.Add("AlreadyShownFirstWindow", &MoneyboxEventData::AlreadyShownFirstWindow);
    fields.Add("AlreadyShownMinWindow", &MoneyboxEventData::AlreadyShownMinWindow);
    fields.Include<IActiveEvent>();
}

void MoneyboxEventData::Reset()
{
    // `AlreadyShownFirstWindow` is left as it is, so it carries over to the next run, unlike its
    // namesake in the treasure hunt.
    ActiveOffer::Reset();
    AlreadyShownMinWindow = false;
    AccumulatedAmount = 0;
}

void TreasureHuntEventData::Describe(Fields<TreasureHuntEventData>& fields)
{
    fields.Add("collectedGoals", &TreasureHuntEventData::collectedGoals);
    fields.Add("currentStep", &TreasureHuntEventData::currentStep);
    fields.Add("alreadyShownFirstWindow", &TreasureHuntEventData::alreadyShownFirstWindow);
    fields.Include<IActiveEvent>();
}

void TreasureHuntEventData::Reset()
{
    ActiveOffer::Reset();
    alreadyShownFirstWindow = false;
    collectedGoals = 0;
    currentStep = 0;
}

void Events::Describe(Fields<Events>& fields)
{
    fields.Add("Active", &Events::Active);
    fields.Add("Completed", &Events::Completed);
    fields.Add("RulerStatues", &Events::RulerStatues);
    fields.Add("RulerEventCounts", &Events::RulerEventCounts);
}

bool Events::ContainsRulerStatue(std::string_view statueId) const
{
    // Searches the statues of all ruler events, not just those of one event.
    return std::ranges::any_of(RulerStatues, [&](const auto& owned) { return Contains(owned.second, statueId); });
}

} // namespace game
