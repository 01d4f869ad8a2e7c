#pragma once

#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "framework/Zeph.h"

#include <span>
#include <vector>

/// Changing part of a 2D vector without writing out the rest. A call returns a changed copy, and its …Local twin
/// changes the vector in place.
namespace Zeph::Vector2Extension {

inline const Vector2 down = -Vector2(0, 1);
inline const Vector2 left = -Vector2(1, 0);

Vector3 ToVector3(Vector2 v, float z = 0);
std::vector<Vector3> ToVector3Array(std::span<const Vector2> vectors);

Vector2 Random(float minX, float maxX, float minY, float maxY);
/// A number from v.x to v.y.
float Random(Vector2 v);

/// Counter-clockwise.
Vector2 Rotate(Vector2 v, float degrees);

/// Not clamped; from.z is ignored.
Vector2 Lerp(Vector3 from, Vector2 to, float t);
/// The in-place forms clamp t. They have a name of their own, or they would win whenever `from` is a variable.
void LerpLocal(Vector2& from, Vector2 to, float t);
void LerpLocal(Vector2& cache, Vector2 from, Vector2 to, float t);

/// One step of a critically damped spring; see Vector3Extension::SmoothDamp.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                   float maxSpeed = Infinity, float deltaTime = Time::DeltaTime());
void SmoothDampLocal(Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                     float maxSpeed = Infinity, float deltaTime = Time::DeltaTime());

// Copies.

inline Vector2 SetX(Vector2 v, float f) {
    return {f, v.y};
}

inline Vector2 SetY(Vector2 v, float f) {
    return {v.x, f};
}

inline Vector2 AddX(Vector2 v, float f) {
    return {v.x + f, v.y};
}

inline Vector2 AddY(Vector2 v, float f) {
    return {v.x, v.y + f};
}

inline Vector2 MulX(Vector2 v, float f) {
    return {v.x * f, v.y};
}

inline Vector2 MulY(Vector2 v, float f) {
    return {v.x, v.y * f};
}

inline Vector2 DivX(Vector2 v, float f) {
    return {v.x / f, v.y};
}

inline Vector2 DivY(Vector2 v, float f) {
    return {v.x, v.y / f};
}

inline Vector3 SetZ(Vector2 v, float f) {
    return {v, f};
}

inline Vector2 Add(Vector2 v, Vector2 b) {
    return v + b;
}

inline Vector2 Add(Vector2 v, float x, float y) {
    return v + Vector2(x, y);
}

inline Vector2 Mul(Vector2 v, Vector2 b) {
    return v * b;
}

inline Vector2 Div(Vector2 v, Vector2 b) {
    return v / b;
}

// In place.

inline void SetXLocal(Vector2& v, float f) {
    v.x = f;
}

inline void SetYLocal(Vector2& v, float f) {
    v.y = f;
}

inline void AddXLocal(Vector2& v, float f) {
    v.x += f;
}

inline void AddYLocal(Vector2& v, float f) {
    v.y += f;
}

inline void MulXLocal(Vector2& v, float f) {
    v.x *= f;
}

inline void MulYLocal(Vector2& v, float f) {
    v.y *= f;
}

inline void DivXLocal(Vector2& v, float f) {
    v.x /= f;
}

inline void DivYLocal(Vector2& v, float f) {
    v.y /= f;
}

inline void SetLocal(Vector2& v, float x, float y) {
    v = {x, y};
}

inline void SetXYLocal(Vector2& v, float x, float y) {
    v = {x, y};
}

inline void AddLocal(Vector2& v, Vector2 b) {
    v += b;
}

inline void AddLocal(Vector2& v, float x, float y) {
    v += Vector2(x, y);
}

inline void MulLocal(Vector2& v, Vector2 b) {
    v *= b;
}

inline void DivLocal(Vector2& v, Vector2 b) {
    v /= b;
}

} // namespace Zeph::Vector2Extension
