/*
 * Rounds, compares, clamps and blends single numbers without keeping state between calls. The
 * integer blends share one path: take the distance with wrapping, scale it as a float, turn it
 * back into an integer and add it with wrapping. The forms that clamp do so to t and then hand
 * over to the unclamped ones. RestClampAdd and SmoothDamp also write through references that the
 * caller owns.
 */
#include "framework/utilities/maths/MathfHelper.h"

#include "framework/utilities/maths/Spring.h"

#include <stdexcept>

namespace Zeph::Helpers::MathfHelper {
namespace {

/// Adds the half in single precision, so the float just below 0.5 rounds up where std::nearbyint would not.
float Round(float x) {
    // In the default rounding mode nearbyint settles an exact half: 2.5 gives 2 and 3.5 gives 4.
    if (std::abs(x - std::trunc(x)) == 0.5f) return std::nearbyint(x);
    return x >= 0 ? std::floor(x + 0.5f) : std::ceil(x - 0.5f);
}

template <std::signed_integral T>
T WrappingSum(T a, T b) {
    // The builtin stores the wrapped result even on overflow, where a plain signed addition would
    // be undefined.
    __builtin_add_overflow(a, b, &a);
    return a;
}

template <std::signed_integral T>
float WrappingDistance(T from, T to) {
    __builtin_sub_overflow(to, from, &to);
    return static_cast<float>(to);
}

} // namespace

std::int64_t Max(std::span<const std::int64_t> values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

float RoundToPrecision(float a, int precision) {
    float scale = 1;
    for (int i = 0; i < precision; ++i) {
        scale *= 10;
    }
    // With a precision of 1, 1.25 becomes 12.5, then 12, then 1.2. A precision of 0 or less rounds
    // to a whole number.
    return Round(a * scale) / scale;
}

bool ApproximatelyScale(float a, float b, int precision) {
    constexpr float RelativeTolerance = 0.000001f;
    // When both values round to 0 the relative tolerance is 0 too, and the strict comparison below
    // would call them different without this floor.
    constexpr float LeastTolerance = 8 * std::numeric_limits<float>::denorm_min();

    a = RoundToPrecision(a, precision);
    b = RoundToPrecision(b, precision);
    return std::abs(b - a) < std::max(RelativeTolerance * std::max(std::abs(a), std::abs(b)), LeastTolerance);
}

bool Between(float value, float min, float max) {
    return min <= value && value <= max;
}

bool Between(int value, int min, int max) {
    return min <= value && value < max;
}

int Modulo(int k, int n) {
    if (n == 0) return k;
    // Every remainder by -1 is 0, and asking the processor for that of the lowest int would
    // overflow.
    const int remainder = n == -1 ? 0 : k % n;
    // The remainder takes the sign of k, so -1 modulo 5 starts as -1 and is lifted to 4.
    return remainder < 0 ? WrappingSum(remainder, n) : remainder;
}

// The order of the tests shows when the bounds are crossed: with a min of 10 and a max of 3, 5
// gives 3 but 2 gives 10.
int MinMax(int value, int min, int max) {
    return value > max ? max : std::max(value, min);
}

float MinMax(float value, float min, float max) {
    return value > max ? max : std::max(value, min);
}

float Percentage(float value, float min, float max) {
    return (value - min) / (max - min);
}

float Percentage(std::int64_t value, std::int64_t min, std::int64_t max) {
    // Subtracting before the conversion to float keeps small steps between large numbers: 1 above
    // a min of a trillion, with max 4 above it, gives 0.25.
    return WrappingDistance(min, value) / WrappingDistance(min, max);
}

float EaseInOut(float t) {
    t = Clamp01(t);
    return t * (t * 3) - t * (t * (t + t));
}

float Herp(float value, float amplitude) {
    const float v = Clamp01(value);
    // The second term is 0 at both ends, so the amplitude shapes just the middle: 0.5 with an
    // amplitude of 0.2 gives 0.75 + 0.05.
    return v * ((1 - v) + 1) + v * ((1 - v) * amplitude);
}

float Herp(float start, float end, float value, float amplitude) {
    return LerpWithoutClamp(start, end, Herp(value, amplitude));
}

float Berp(float start, float end, float value) {
    const float v = Clamp01(value);
    const float swing = std::sin((v * Pi) * (((2.5f * v) * v) * v + 0.2f));
    // Clamping keeps the base from going negative, which would give NaN. At 1 the damping is 0, so
    // the swing is gone and the result is the end value.
    const float damping = std::pow(1 - v, 2.2f);
    return LerpWithoutClamp(start, end, ((1 - v) * 1.1f + 1) * (v + damping * swing));
}

bool RestClampAdd(float min, float max, float& value, float& rest, float addvalue) {
    const float sum = value + addvalue;
    value = MinMax(sum, min, max);
    const bool clamped = sum > max || sum < min;
    // Adding 5 to 8 under a max of 10 leaves a rest of 3. Without a cut, rest keeps what the
    // caller had in it.
    if (clamped) rest = std::abs(sum - value);
    return clamped;
}

int Pow2N(int exponentValue) {
    // The mask keeps the shift count within 0 to 31, so 33 acts as 1 and gives 2.
    return 1 << (exponentValue & 31);
}

int Pow(int baseValue, int exponentValue) {
    // Unsigned multiplication wraps by definition. An exponent of 0 or less skips the loop and
    // gives 1.
    unsigned product = 1;
    for (int i = 0; i < exponentValue; ++i) {
        product *= static_cast<unsigned>(baseValue);
    }
    return static_cast<int>(product);
}

float Lerp(std::span<const float> array, float t) {
    if (array.size() < 2) throw std::out_of_range("A table needs two points at least.");
    const int last = static_cast<int>(array.size()) - 1;
    const float x = Clamp01(t) * last;
    // Stopping one short of the last point keeps i + 1 in the table: with four points and a t of
    // 1, x is 3, i is 2 and the blend ends on the fourth point.
    const int i = std::clamp(FloorToInt(x), 0, last - 1);
    return LerpWithoutClamp(array[i], array[i + 1], x - i);
}

float LerpWithoutClamp(float from, float to, float t) {
    return LerpUnclamped(from, to, t);
}

int Lerp(int from, int to, float t) {
    return LerpUnClamped(from, to, Clamp01(t));
}

int LerpUnClamped(int from, int to, float t) {
    return WrappingSum(from, RoundToInt(WrappingDistance(from, to) * t));
}

std::int64_t Lerp(std::int64_t from, std::int64_t to, float t) {
    return LerpUnClamped(from, to, Clamp01(t));
}

// The offset is what gets cut, not the result: from 10 to 0 at 0.25 the offset -2.5 becomes -2,
// which gives 8.
std::int64_t LerpUnClamped(std::int64_t from, std::int64_t to, float t) {
    // Unlike a cast, llrint is defined for what does not fit.
    return WrappingSum<std::int64_t>(from, std::llrint(std::trunc(WrappingDistance(from, to) * t)));
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    return SpringStep(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Zeph::Helpers::MathfHelper
