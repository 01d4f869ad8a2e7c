#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
/// Mind that its four-number constructor takes w first.
using Quaternion = glm::quat;
/// Indexed by column, then row.
using Matrix4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// A colour whose channels run from 0 to 1. Alpha is not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
};

/// A colour of one byte a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend constexpr bool operator==(Color32, Color32) = default;
};

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An upright box, given by its centre and half its size.
struct Bounds {
    Vector3 center, extents;

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// A half-line in space.
struct Ray {
    Vector3 origin, direction;
};

/// A set of the 32 layers: bit n stands for layer n.
struct LayerMask {
    std::int32_t value = 0;

    constexpr bool Has(int layer) const { return (static_cast<std::uint32_t>(value) >> (layer & 31)) & 1; }

    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The value a share t of the way from one end to the other; t is kept within 0 to 1.
template <class T>
requires(!std::is_arithmetic_v<T>) constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// The share of the way from one end to the other at which the value lies, within 0 to 1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps a value, a negative one too, into 0 to length.
float Repeat(float value, float length);

/// Drops the fraction. NaN and what an int cannot hold give the lowest int.
int TruncateToInt(float value);
/// Rounds to the nearest integer, and exact halves to the even one.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// The vector at length 1, or zero when it is too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

/// The rotation by these degrees about z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// The angles, each within 0 to 360, from which Euler makes this rotation.
Vector3 EulerAngles(Quaternion rotation);

/// The matrix that scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

Color32 ToColor32(Color color);
Color ToColor(Color32 color);

} // namespace Engine
