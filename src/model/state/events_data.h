#pragma once

#include "model/config/events_model.h"
#include "model/state/active_offer.h"

namespace game {

/// An event that runs, or waits to run again.
class IActiveEvent : public ActiveOffer {
public:
    static void Describe(Fields<IActiveEvent>& fields);
    static void DescribeFamily(engine::Family<IActiveEvent>& family);

    virtual const EventModelBase* Proto() const = 0;

    EventType Type{};

protected:
    std::shared_ptr<EventModelBase> FindProto() const;
};

template <class Model>
using ActiveEventBase = ConfiguredOffer<IActiveEvent, Model>;

class RulerEventData final : public ActiveEventBase<RulerEventModel> {
public:
    using ConfiguredOffer::ConfiguredOffer;
    static void Describe(Fields<RulerEventData>& fields);

    /// Also chooses the statue of the run, by what the player owns.
    void Init(const UserData& user) override;
    void Reset() override;

    /// The next step that has a gift, or the largest int when none is left. With `needOffset` the present step counts.
    int ClosestMaxKey(bool needOffset) const;

    std::string Statue;
    bool NeedComplete = false;
    int CompletedSteps = 0;
};

class StartBoostersEventData final : public ActiveEventBase<StartBoostersEventModel> {
public:
    using ConfiguredOffer::ConfiguredOffer;
    static void Describe(Fields<StartBoostersEventData>& fields);
    void Reset() override;

    int completedLevelsWithoutLoose = 0;
    bool levelIsOpened = false;
};

class MoneyboxEventData final : public ActiveEventBase<MoneyboxEventModel> {
public:
    using ConfiguredOffer::ConfiguredOffer;
    static void Describe(Fields<MoneyboxEventData>& fields);
    void Reset() override;

    int AccumulatedAmount = 0;
    bool AlreadyShownFirstWindow = false;
    bool AlreadyShownMinWindow = false;
};

class TreasureHuntEventData final : public ActiveEventBase<TreasureHuntEventModel> {
public:
    using ConfiguredOffer::ConfiguredOffer;
    static void Describe(Fields<TreasureHuntEventData>& fields);
    void Reset() override;

    int collectedGoals = 0;
    int currentStep = 0;
    bool alreadyShownFirstWindow = false;
};

/// The player's events, present and past.
class Events {
public:
    static void Describe(Fields<Events>& fields);

    void Update() { UpdateOffers(Active); }
    bool ContainsRulerStatue(std::string_view statueId) const;

    std::vector<std::shared_ptr<IActiveEvent>> Active;
    std::vector<std::string> Completed;

    // By the id of a ruler event.
    std::map<std::string, std::vector<std::string>> RulerStatues;
    std::map<std::string, int> RulerEventCounts;
};

} // namespace game
