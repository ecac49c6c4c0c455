#pragma once

namespace game {

/// Where a reward comes from. Money and stars are held back from the counters on screen under this id, until the
/// reward's animation releases them; `NONE` holds nothing back.
enum class RewardType {
    NONE,
    REWARD,
    LEVEL_REWARD,
    MINIGAME_REWARD,
    BANK_REWARD,
    ADDITIONAL_LEVEL_REWARD,
    HARD_UPDATE_REWARD,
    ADVERTISING,
    RULER_REWARD,
    MONEYBOX_REWARD,
    UNLOCK_BOOSTERS,
    TREASURE_HUNT,
    ONE_PRODUCT,
};

} // namespace game
