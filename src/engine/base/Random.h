#pragma once

#include <cstdint>

namespace Engine {

/// A stream of random numbers that is the same for a seed on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t NextBits();
    /// From min up to, but never, max; min when the two are equal.
    int Range(int min, int max);
    /// From min to max, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

private:
    std::uint64_t state;
};

/// The game's one random source. Mere decoration keeps a source of its own, so that drawing never changes play.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();

} // namespace Random
} // namespace Engine
