#pragma once

#include "model/config/offer_model.h"
#include "model/config/reward_model.h"

#include <map>

namespace game {

enum class EventType { Ruler, StartBoosters, Moneybox, TreasureHunt };
enum class PresentType { Present_1, Present_2, Present_3, Present_4 };
enum class TreasureHuntEventGoalType { Banana, Rocket };

/// A timed event.
struct EventModelBase : OfferModel {
    static void Describe(Fields<EventModelBase>& fields);
    static void DescribeFamily(engine::Family<EventModelBase>& family);

    EventType Type{};
    std::string PackId;
    Window HelpWindow{};
    Window TimeUpWindow{};
    std::vector<std::string> BlockedEvents; ///< Those that may not run at the same time.
};

/// The gift at one step of an event, and its pictures.
struct RewardEventModel {
    static void Describe(Fields<RewardEventModel>& fields);

    std::shared_ptr<RewardModel> rewardModel;
    PresentType presentType{};
    std::string mainPreview;
    std::string preview;
};

/// A statue, and the upgrade of a key object that shows it in the world.
struct CollectionItemModel {
    static void Describe(Fields<CollectionItemModel>& fields);

    std::string Id;
    std::string SpriteId;
    std::string PreviewSpriteId;
    std::string KO_ID;
    std::string Upgrade_ID;
};

struct CollectionModel {
    static void Describe(Fields<CollectionModel>& fields);

    std::vector<CollectionItemModel> CollectionItems;
    std::shared_ptr<RewardModel> Reward;
};

/// Every won level is a step along a ruler, at whose end stands a statue of a collection.
struct RulerEventModel final : EventModelBase {
    static void Describe(Fields<RulerEventModel>& fields);

    std::shared_ptr<RewardModel> RewardsForSameStatue;
    std::string StatueStrategy;
    Window CollectionWindow{};
    std::map<int, RewardEventModel> StepsProto;
    game::CollectionModel CollectionModel;
    std::string LastStatueId;
};

/// Levels won in a row earn free start boosters.
struct StartBoostersEventModel final : EventModelBase {
    static void Describe(Fields<StartBoostersEventModel>& fields);

    std::map<int, RewardEventModel> StepsProto;
};

/// A multiple of what the player earns goes into a box, which a purchase opens.
struct MoneyboxEventModel final : EventModelBase {
    static void Describe(Fields<MoneyboxEventModel>& fields);

    std::string GoodsId;
    float MoneyMultiplier = 0;
    int MinMoneyAmount = 0; ///< From here on the box offers itself.
    int MaxMoneyAmount = 0;
};

struct TreasureHuntEventStepModel {
    static void Describe(Fields<TreasureHuntEventStepModel>& fields);

    int goalsCount = 0;
    std::shared_ptr<RewardModel> rewardModel;
};

/// Things collected in levels fill one step after another.
struct TreasureHuntEventModel final : EventModelBase {
    static void Describe(Fields<TreasureHuntEventModel>& fields);

    TreasureHuntEventGoalType goalType{};
    std::vector<TreasureHuntEventStepModel> StepsProto;
};

struct EventsModel {
    static void Describe(Fields<EventsModel>& fields);

    template <class Kind = EventModelBase>
    std::shared_ptr<Kind> GetBy(std::string_view id) const
    {
        return GetOfferBy<Kind>(Events, id);
    }

    std::vector<std::shared_ptr<EventModelBase>> Events;
};

} // namespace game
