#pragma once

#include "core/vocabulary.h"
#include "gui/window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What starts an event or a sale: any one of these. An empty id or -1 is not a trigger.
struct Triggers {
    static void Describe(Fields<Triggers>& fields);

    std::string CompletedQuestId;
    std::int64_t StartServerTimestamp = -1; ///< Milliseconds.
    int CompletedLevel = -1;
};

/// A statue that the player must have owned for some hours.
struct OwnedStatue {
    static void Describe(Fields<OwnedStatue>& fields);

    std::string id;
    std::int64_t timeOffsetHour = 0;
};

/// What must hold for an event or a sale to start: all of these. An empty id or -1 asks for nothing.
struct Conditions {
    static void Describe(Fields<Conditions>& fields);

    std::string CompletedQuestId;
    std::string CompletedEventId;
    std::string CompletedSaleId;
    int CompletedLevel = -1;
    std::optional<game::OwnedStatue> OwnedStatue;
    std::string PackId;
};

/// What events and sales have in common: they start on a trigger, last some hours, and may come again.
struct OfferModel {
    virtual ~OfferModel() = default;
    static void Describe(Fields<OfferModel>& fields);

    std::string Id;
    std::optional<game::Triggers> Triggers;
    std::optional<game::Conditions> Conditions;
    int DurationInHours = 0;
    int MinDurationInHours = 0;  ///< It is not offered when no more than this is left of a run.
    int RepeatDelayInHours = -1; ///< From one start to the next; negative for a single run.
    Window MainWindow{};
    std::string IconPrefab;
};

/// The first offer of that id, or null. Throws `std::bad_cast` when it is not a `Kind`.
template <class Kind, class Base>
std::shared_ptr<Kind> GetOfferBy(const std::vector<std::shared_ptr<Base>>& offers, std::string_view id)
{
    for (const auto& offer : offers)
        if (offer->Id == id)
            return {offer, &dynamic_cast<Kind&>(*offer)};
    return nullptr;
}

} // namespace game
