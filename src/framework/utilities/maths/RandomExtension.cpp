/*
 * Builds biased, signed and gapped draws on top of Range and Random::Value, so each call moves the
 * shared random source on. Union picks a side first and then a number within it, as does the
 * Exclude for a single number.
 */
#include "framework/utilities/maths/RandomExtension.h"

#include "framework/runtime/logging/ZephLogger.h"
#include "framework/utilities/collections/ArrayUtilityZeph.h"

namespace Zeph::RandomExtension {

float Range(Vector2 v) {
    return Range(v.x, v.y);
}

bool Percentage(float percentage) {
    return Range(0.0f, 100.0f) < percentage;
}

bool Boolean() {
    return Random::Value() > 0.5f;
}

int Sign() {
    return Boolean() ? 1 : -1;
}

float Union(float min, float minceil, float maxfloor, float max) {
    const bool hasLower = min <= minceil;
    const bool hasUpper = maxfloor <= max;
    if (!hasLower && !hasUpper) {
        ZephLogger::LogError("Invalid ranges!");
        return 0;
    }
    // The coin is tossed when both ranges are valid; otherwise the valid one is taken without a
    // draw.
    const bool takeLower = hasLower && (!hasUpper || Range(0, 100) < 50);
    return takeLower ? Range(min, minceil) : Range(maxfloor, max);
}

int Exclude(int min, int max, int excludedNumber) {
    // A number at either end leaves one side empty, so the other is taken: 0 to 3 without 0 draws
    // from 1 and 2. The number must lie in the range, since it bounds both sides.
    const bool below = excludedNumber != min && (excludedNumber + 1 == max || Boolean());
    return below ? Range(min, excludedNumber) : Range(excludedNumber + 1, max);
}

int Exclude(int min, int max, std::span<const int> excludedNumbers) {
    return DrawUntil([&] { return Range(min, max); },
                     [&](int number) { return !ArrayUtilityZeph::Contains(excludedNumbers, number); });
}

} // namespace Zeph::RandomExtension
