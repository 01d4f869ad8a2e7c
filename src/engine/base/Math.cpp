/*
 * Holds the numeric helpers behind the engine's vectors, rotations and colours. The rounding
 * functions all end in one checked conversion to int, and both Normalized overloads share one
 * template.
 */
#include "engine/base/Math.h"

namespace Engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector DirectionOf(Vector vector) {
    const float length = glm::length(vector);
    // A NaN length fails the comparison too and gives zero.
    return length > ShortestDirection ? vector / length : Vector{};
}

std::uint8_t ToByte(float channel) {
    // NaN and negatives give 0. Adding a half rounds to the nearest: 0.5 becomes 127.5 + 0.5 =
    // 128.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

} // namespace

float Repeat(float value, float length) {
    // Repeat(-1, 3) floors -1/3 to -1 and gives 2. The clamp catches rounding that lands just
    // outside the range.
    return std::max(0.0f, std::min(value - std::floor(value / length) * length, length));
}

int TruncateToInt(float value) {
    constexpr float Limit = 2147483648.0f;
    // The limit is 2 to the 31st, which a float holds exactly and an int does not, hence the
    // strict upper comparison. NaN fails both.
    return value >= -Limit && value < Limit ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

Vector2 Normalized(Vector2 vector) {
    return DirectionOf(vector);
}

Vector3 Normalized(Vector3 vector) {
    return DirectionOf(vector);
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = degrees * DegreesToRadians;
    const Quaternion roll = glm::angleAxis(radians.z, Vector3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) * roll;
}

Vector3 EulerAngles(Quaternion rotation) {
    constexpr float StraightUp = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const float sine = std::clamp(-m[2][1], -1.0f, 1.0f);

    // Looking straight up or down, y and z turn about one axis, so y takes the whole turn.
    Vector3 angles(std::asin(sine), std::atan2(-m[0][2], m[0][0]), 0);
    if (std::abs(sine) < StraightUp) angles = {angles.x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};

    for (int axis = 0; axis < 3; ++axis) {
        // fmod keeps the sign of its input, so 360 is added first: -90 becomes 270.
        angles[axis] = std::fmod(angles[axis] * RadiansToDegrees + 360, 360.0f);
    }
    return angles;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vector4(m[0] * scale.x, 0), Vector4(m[1] * scale.y, 0), Vector4(m[2] * scale.z, 0), Vector4(position, 1)};
}

Color32 ToColor32(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

} // namespace Engine
