#include "engine/base/random.h"

namespace engine {

// A counter passed through a bit mixer: any seed is a good one, and the state is one word.
std::uint64_t Random::Next()
{
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = std::uint64_t(std::int64_t(max) - min);
    return int(min + std::int64_t((Next() >> 32) * span >> 32));
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Random::Value()
{
    return float(Next() >> 40) * 0x1p-24f;
}

} // namespace engine
