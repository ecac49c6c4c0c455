#pragma once

namespace game {

/// A soft update's demand that the player's state be rebuilt. It is kept in the settings store until the rebuilt state
/// is on disk, so that quitting in between does not lose it.
class ForceValidate {
public:
    static bool IsSet();
    static void Set();
    static void Clear();
};

} // namespace game
