#pragma once

#include "services/statistics/form_body.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Stands for a level key, user id or session key that is missing.
inline constexpr auto ZeroGuid = "00000000-0000-0000-0000-000000000000";

/// What every statistics event carries. Fields are named as the server knows them.
class BaseStatisticEvent {
public:
    virtual ~BaseStatisticEvent() = default;

    /// Also the type of its outbox row, and the last segment of the address that it is posted to.
    virtual std::string_view GetEventType() const = 0;
    virtual std::string GetPostData() const;

    std::int64_t pst_time = 0;
    std::int64_t local_time = 0;
    std::string user_id;
    std::string device_id;
    int soft_update = 0;
    int app_version = 0;
    std::string session_key;
    int install_version = 0;
    int session_counter = 0;
    int group = 0;
    /// Seconds since installation.
    std::int64_t timestamp = 0;

protected:
    /// An override writes its parent's keys first.
    virtual void Write(FormBody& body) const;
    std::string Render(FormBody::Texts texts) const;
};

/// An event that also tells the player's progress.
class ExtendedStatisticEvent : public BaseStatisticEvent {
public:
    int completed_lvls = 0;
    int completed_quests = 0;
    /// Days since installation.
    int lt = 0;
    int meta_level = 0;
    float ltv = 0;
    int transactions = 0;
    int transactions_hard = 0;
    int hard = 0;
    std::int64_t session_duration = 0;
    int lives = 0;
    std::array<int, 3> boosters{};
    std::array<int, 3> start_boosters{};
    int progress_bar_length = 0;
    int progress_bar_current = 0;
    int stars = 0;
    std::int64_t infinite_lives = 0;

protected:
    void Write(FormBody& body) const override;
};

/// An event that also tells of the level being played.
class ExtendedStatisticEventWithLevelData : public ExtendedStatisticEvent {
public:
    struct Target {
        std::string name;
        int plan = 0;
        int fact = 0;
    };

    std::string level_key = ZeroGuid;
    int attempts = 0;
    int planned_moves = 0;
    int spend_moves = 0;
    std::array<Target, 2> targets;
    std::int64_t level_timer = 0;
    std::array<int, 3> start_boosters_used{};
    int reshuffle_count = 0;

protected:
    void Write(FormBody& body) const override;
};

} // namespace game
