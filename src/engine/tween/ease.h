#pragma once

namespace engine {

/// How a motion speeds up and slows down.
// clang-format off
enum class Ease {
    Linear,
    /// Holds the start value, then jumps.
    Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InElastic, OutElastic, InOutElastic,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The share of the way covered at the share `t` of the time: exactly 0 up to the start, exactly 1 from the end on.
float ApplyEase(Ease ease, float t);

} // namespace engine
