#pragma once

namespace game {

/// The sounds that the rules ask for, named as their clips are.
enum class FieldSound {
    amber_break_1,
    amber_break_2,
    automatch_1,
    automatch_2,
    automatch_3,
    automatch_4,
    automatch_5,
    bomb,
    boomerang_start,
    bottle_break_1,
    bottle_break_2,
    box_break_1,
    box_break_2,
    bubble_break_1,
    bubble_break_2,
    coconut_1,
    coconut_2,
    duck,
    goal,
    hammer,
    ice,
    idol,
    match,
    pinwheel_loop,
    pinwheel_pinwheel,
    pinwheel_start,
    ray_mt,
    reshuffle,
    rocket_bang,
    rocket_rocket,
    rope,
    sand,
    single_gem,
    statue_break_1,
    statue_break_2,
    sweeper,
    sweeper_bomb,
};

/// The game's sound effects, as the rules see them. A sound is skipped while `maxSameCount` copies of it are playing.
class IFieldSounds {
public:
    virtual ~IFieldSounds() = default;

    virtual void Play(FieldSound sound, int maxSameCount) = 0;
    /// Loops one copy of the sound for `duration` seconds from now.
    virtual void PlayLoop(FieldSound sound, float duration) = 0;
};

} // namespace game
