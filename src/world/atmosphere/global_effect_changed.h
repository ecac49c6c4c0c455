#pragma once

namespace game {

enum class GlobalEffectType;

/// The global event of the world showing another time of day.
struct GlobalEffectChanged {
    GlobalEffectType Type;
};

} // namespace game
