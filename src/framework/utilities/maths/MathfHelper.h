#pragma once

#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "framework/Zeph.h"

#include <cstdint>
#include <span>

/// Arithmetic on single numbers. Wherever it rounds, an exact half goes to the even neighbour.
namespace Zeph::Helpers::MathfHelper {

constexpr float DefaultHerpAmplitude = 0.2f;

/// 0 when there are no values.
std::int64_t Max(std::span<const std::int64_t> values);

/// Rounded to this many decimal places.
float RoundToPrecision(float a, int precision);

/// Whether the two agree once rounded to this many decimal places.
bool ApproximatelyScale(float a, float b, int precision);

/// Both ends count.
bool Between(float value, float min, float max);
/// The upper end does not count.
bool Between(int value, int min, int max);

/// Within [0, n) for a positive n; k itself for an n of 0.
int Modulo(int k, int n);

/// Clamps, testing the upper bound first.
int MinMax(int value, int min, int max);
float MinMax(float value, float min, float max);

/// Where the value lies between the ends: 0 at min, 1 at max, and not clamped.
float Percentage(float value, float min, float max);
float Percentage(std::int64_t value, std::int64_t min, std::int64_t max);

/// 3t² - 2t³, with t kept within 0 to 1.
float EaseInOut(float t);

/// An ease-out that the amplitude lifts a little above 1 before it ends.
float Herp(float value, float amplitude = DefaultHerpAmplitude);
float Herp(float start, float end, float value, float amplitude = DefaultHerpAmplitude);

/// An ease that overshoots and swings to rest.
float Berp(float start, float end, float value);

/// Adds to the value within the bounds. True when some was cut off, and rest is then that positive amount.
bool RestClampAdd(float min, float max, float& value, float& rest, float addvalue);

/// Powers wrap in 32 bits.
int Pow2N(int exponentValue);
int Pow(int baseValue, int exponentValue);

/// Reads the table as equally spaced points of a curve. Throws std::out_of_range for fewer than two.
float Lerp(std::span<const float> array, float t);

float LerpWithoutClamp(float from, float to, float t);

/// The 32-bit forms round; the 64-bit forms cut toward zero.
int Lerp(int from, int to, float t);
int LerpUnClamped(int from, int to, float t);
std::int64_t Lerp(std::int64_t from, std::int64_t to, float t);
std::int64_t LerpUnClamped(std::int64_t from, std::int64_t to, float t);

/// One step of a critically damped spring; see Vector3Extension::SmoothDamp.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed = Infinity,
                 float deltaTime = Time::DeltaTime());

} // namespace Zeph::Helpers::MathfHelper
