#pragma once

#include "core/vocabulary.h"

#include <cstdint>
#include <string>
#include <vector>

// What the online services keep in the player's state.
namespace game {

/// Which reports the attribution service has had.
struct UserAttributionData {
    static void Describe(Fields<UserAttributionData>& fields);

    int sendCountBankShow = 0;
    int sendCountBankOpen = 0;
    int sendCountBankMore = 0;
    int lastSendLtValue = -1; ///< The last day of the player's lifetime that was reported.
    int sendCountSkip = 0;
    std::vector<std::string> skippedScenarioId;
};

/// Who the player is, and the counters that statistics send along. A rebuild keeps all of it.
struct UserStatisticData {
    static void Describe(Fields<UserStatisticData>& fields);

    std::string userId;
    int installVersion = 0;
    std::int64_t installTime = 0; ///< Seconds; 0 until the install has been reported.
    std::int64_t ltv = 0;         ///< The sum of the statistic prices of all store purchases.
    int transactions = 0;
    int transactionHard = 0; ///< How often money was spent.
    int dailyBonusDay = 0;   ///< Daily bonuses in a row.
    int rateUsShowCount = 0;
    UserAttributionData attributionData;
    int EnterCount = 0;
    int SessionCount = 0;

    /// The store's ids of the purchases that have been granted, so that none is granted twice.
    std::vector<std::string> grantedTransactions;
};

/// A time zone, and since when the device has been in it. Both are in milliseconds.
struct UserTimeZoneCheck {
    static void Describe(Fields<UserTimeZoneCheck>& fields);

    std::int64_t TimeZone = 0;
    std::int64_t TimeCheckMark = 0;
};

/// The videos watched on one day.
struct ADState {
    static void Describe(Fields<ADState>& fields);

    int AdWatchedCount = 0;
    int StartMatch3AdWatchedCount = 0;
    int LastWatchAdDay = 0;
};

} // namespace game
