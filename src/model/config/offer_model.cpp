/*
 * Maps the JSON keys that events and sales share. Derived models take these in through
 * `Include<OfferModel>`, so a key added here reaches them as well. Triggers and conditions are
 * optional blocks, which keeps an absent block distinct from one whose members all have their
 * defaults.
 */
#include "model/config/offer_model.h"

#include "engine/json/fields.h"

namespace game {

void Triggers::Describe(Fields<Triggers>& fields)
{
    fields.Add("CompletedQuestId", &Triggers::CompletedQuestId);
    fields.Add("StartServerTimestamp", &Triggers::StartServerTimestamp);
    fields.Add("CompletedLevel", &Triggers::CompletedLevel);
}

void OwnedStatue::Describe(Fields<OwnedStatue>& fields)
{
    fields.Add("id", &OwnedStatue::id);
    fields.Add("timeOffsetHour", &OwnedStatue::timeOffsetHour);
}

void Conditions::Describe(Fields<Conditions>& fields)
{
    fields.Add("CompletedQuestId", &Conditions::CompletedQuestId);
    fields.Add("CompletedEventId", &Conditions::CompletedEventId);
    fields.Add("CompletedSaleId", &Conditions::CompletedSaleId);
    fields.Add("CompletedLevel", &Conditions::CompletedLevel);
    fields.Add("OwnedStatue", &Conditions::OwnedStatue);
    fields.Add("PackId", &Conditions::PackId);
}

void OfferModel::Describe(Fields<OfferModel>& fields)
{
    fields.Add("Id", &OfferModel::Id);
    fields.Add("Triggers", &OfferModel::Triggers);
    fields.Add("Conditions", &OfferModel::Conditions);
    // Whole hours in an `int`, whereas `StartServerTimestamp` is in 64-bit milliseconds. Widen
    // before converting: 597 hours are 2,149,200,000 ms, already too much for 32 bits.
    fields.Add("DurationInHours", &OfferModel::DurationInHours);
    fields.Add("MinDurationInHours", &OfferModel::MinDurationInHours);
    fields.Add("RepeatDelayInHours", &OfferModel::RepeatDelayInHours);
    fields.Add("MainWindow", &OfferModel::MainWindow);
    fields.Add("IconPrefab", &OfferModel::IconPrefab);
}

} // namespace game
