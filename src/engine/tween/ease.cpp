#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Swings a tenth of the way beyond the range.
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

float BounceIn(float t)
{
    // Four parabolic hops, each a quarter as high as the one after it.
    constexpr float Width = 2.75f;
    const float x = (1 - t) * Width;
    const auto hop = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    if (x < 1)
        return hop(0, 1);
    if (x < 2)
        return hop(1.5f, 0.25f);
    return x < 2.5f ? hop(2.25f, 0.0625f) : hop(2.625f, 0.015625f);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> Families = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); },
    BounceIn,
};

} // namespace

float ApplyEase(Ease ease, float t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    if (ease == Ease::Linear)
        return t;
    if (ease == Ease::Step)
        return 0;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace engine
