/*
 * Maps the JSON keys of timed events to members. The `Events` list holds pointers to the common
 * base, and the "Type" key of an entry picks its concrete kind. That kind describes its own fields
 * and includes those of the base, which in turn includes those of an offer. The keys are string
 * literals, so renaming a member leaves the format as it is, while changing a literal breaks
 * existing data.
 */
#include "model/config/events_model.h"

#include "engine/json/fields.h"

namespace game {

void EventModelBase::Describe(Fields<EventModelBase>& fields)
{
    fields.Include<OfferModel>();
    fields.Add("Type", &EventModelBase::Type);
    fields.Add("PackId", &EventModelBase::PackId);
    fields.Add("HelpWindow", &EventModelBase::HelpWindow);
    fields.Add("TimeUpWindow", &EventModelBase::TimeUpWindow);
    fields.Add("BlockedEvents", &EventModelBase::BlockedEvents);
}

// The same key is also an ordinary field in `EventModelBase::Describe`, so a loaded event carries
// its kind as a value too. A new `EventType` needs its struct registered here before entries of
// that kind can be told apart.
void EventModelBase::DescribeFamily(engine::Family<EventModelBase>& family)
{
    family.TagKey("Type");
    family.Add<RulerEventModel>(EventType::Ruler);
    family.Add<StartBoostersEventModel>(EventType::StartBoosters);
    family.Add<MoneyboxEventModel>(EventType::Moneybox);
    family.Add<TreasureHuntEventModel>(EventType::TreasureHunt);
}

void RewardEventModel::Describe(Fields<RewardEventModel>& fields)
{
    fields.Add("rewardModel", &RewardEventModel::rewardModel);
    fields.Add("presentType", &RewardEventModel::presentType);
    fields.Add("mainPreview", &RewardEventModel::mainPreview);
    fields.Add("preview", &RewardEventModel::preview);
}

void CollectionItemModel::Describe(Fields<CollectionItemModel>& fields)
{
    fields.Add("Id", &CollectionItemModel::Id);
    fields.Add("SpriteId", &CollectionItemModel::SpriteId);
    fields.Add("PreviewSpriteId", &CollectionItemModel::PreviewSpriteId);
    fields.Add("KO_ID", &CollectionItemModel::KO_ID);
    fields.Add("Upgrade_ID", &CollectionItemModel::Upgrade_ID);
}

void CollectionModel::Describe(Fields<CollectionModel>& fields)
{
    fields.Add("CollectionItems", &CollectionModel::CollectionItems);
    fields.Add("Reward", &CollectionModel::Reward);
}

void RulerEventModel::Describe(Fields<RulerEventModel>& fields)
{
    fields.Add("RewardsForSameStatue", &RulerEventModel::RewardsForSameStatue);
    fields.Add("StatueStrategy", &RulerEventModel::StatueStrategy);
    fields.Add("CollectionWindow", &RulerEventModel::CollectionWindow);
    // The steps are keyed by number in an ordered map: they run in ascending order whatever their
    // order in the file, and numbers may be skipped, as in 5, 10, 20.
    fields.Add("StepsProto", &RulerEventModel::StepsProto);
    fields.Add("CollectionModel", &RulerEventModel::CollectionModel);
    fields.Add("LastStatueId", &RulerEventModel::LastStatueId);
    fields.Include<EventModelBase>();
}

void StartBoostersEventModel::Describe(Fields<StartBoostersEventModel>& fields)
{
    fields.Add("StepsProto", &StartBoostersEventModel::StepsProto);
    fields.Include<EventModelBase>();
}

void MoneyboxEventModel::Describe(Fields<MoneyboxEventModel>& fields)
{
    fields.Add("GoodsId", &MoneyboxEventModel::GoodsId);
    fields.Add("MoneyMultiplier", &MoneyboxEventModel::MoneyMultiplier);
    fields.Add("MinMoneyAmount", &MoneyboxEventModel::MinMoneyAmount);
    fields.Add("MaxMoneyAmount", &MoneyboxEventModel::MaxMoneyAmount);
    fields.Include<EventModelBase>();
}

void TreasureHuntEventStepModel::Describe(Fields<TreasureHuntEventStepModel>& fields)
{
    fields.Add("goalsCount", &TreasureHuntEventStepModel::goalsCount);
    fields.Add("rewardModel", &TreasureHuntEventStepModel::rewardModel);
}

void TreasureHuntEventModel::Describe(Fields<TreasureHuntEventModel>& fields)
{
    fields.Add("goalType", &TreasureHuntEventModel::goalType);
    // Unlike the ruler's steps, these form a plain list, so the position in the file is the order
    // of the steps, and moving an entry changes the hunt.
    fields.Add("StepsProto", &TreasureHuntEventModel::StepsProto);
    fields.Include<EventModelBase>();
}

void EventsModel::Describe(Fields<EventsModel>& fields)
{
    // The order matters when two entries share an id: `GetBy` returns the first, and the later one
    // can't be reached by id.
    fields.Add("Events", &EventsModel::Events);
}

} // namespace game
