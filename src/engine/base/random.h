#pragma once

#include "engine/base/ambient.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A source of chance that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

    /// From 0 up to but not including 1.
    float Value();

    /// One element of a container that is not empty.
    decltype(auto) Pick(auto& items) { return items[Range(0, int(std::size(items)))]; }

    void Shuffle(auto& items)
    {
        for (int i = int(std::size(items)) - 1; i > 0; --i)
            std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    std::uint64_t _state;
};

/// The source that effects and the meta game draw from. The match-3 rules have their own.
class SharedRandom : public Random, public Ambient<SharedRandom> {
public:
    using Random::Random;
};

inline Random& Chance()
{
    return SharedRandom::Current();
}

} // namespace engine
