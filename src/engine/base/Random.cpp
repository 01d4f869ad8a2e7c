/*
 * Draws repeatable random numbers from a 64-bit state that each draw advances. The free functions
 * share one Lasting source, so any call to them shifts what later calls get.
 */
#include "engine/base/Random.h"

#include "engine/base/Lasting.h"

namespace Engine {

std::uint32_t RandomSource::NextBits() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int RandomSource::Range(int min, int max) {
    // In 64 bits, since max - min can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    // A reversed range counts down from min: Range(5, 2) gives 5, 4 or 3.
    return span == 0 ? min : static_cast<int>(min + (span > 0 ? NextBits() % span : -(NextBits() % -span)));
}

float RandomSource::Range(float min, float max) {
    const double t = Value();
    return static_cast<float>(min * (1 - t) + max * t);
}

float RandomSource::Value() {
    constexpr float Largest24Bits = 0xffffff;
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    return static_cast<float>(NextBits() >> 8) / Largest24Bits;
}

void Random::Seed(std::uint64_t seed) {
    Lasting<RandomSource>() = RandomSource(seed);
}

int Random::Range(int min, int max) {
    return Lasting<RandomSource>().Range(min, max);
}

float Random::Range(float min, float max) {
    return Lasting<RandomSource>().Range(min, max);
}

float Random::Value() {
    return Lasting<RandomSource>().Value();
}

} // namespace Engine
