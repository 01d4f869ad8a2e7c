#pragma once

#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "framework/Zeph.h"

#include <span>
#include <vector>

/// Changing part of a 3D vector without writing out the rest. A call returns a changed copy, and its …Local twin
/// changes the vector in place. A 2D operand leaves z alone.
namespace Zeph::Vector3Extension {

Vector2 ToVector2(Vector3 v);
std::vector<Vector2> ToVector2Array(std::span<const Vector3> vectors);
std::vector<Vector2> ToVector2List(std::span<const Vector3> vectors);
std::vector<Vector3> ToVector3List(std::span<const Vector2> vectors);

/// A point in the box between two corners, or between the origin and one.
Vector3 Random(Vector3 close, Vector3 far);
Vector3 Random(Vector3 v = Vector3(1));

Vector3 Abs(Vector3 v);

/// The z of the cross product.
float Cross(Vector3 a, Vector3 b);
float SqrDistance(Vector3 a, Vector3 b);

/// Rounds each component to a step of 1 / multiplier.
Vector3 Compress(Vector3 v, int multiplier = 1000);

/// Not clamped.
Vector3 Lerp(Vector3 from, Vector3 to, float t);
/// The in-place forms clamp t. They have a name of their own, or they would win whenever `from` is a variable.
void LerpLocal(Vector3& from, Vector3 to, float t);
void LerpLocal(Vector3& from, Vector2 to, float t);
void LerpLocal(Vector3& backingField, Vector3 from, Vector3 to, float t);

/// A blend that eases in and out.
Vector3 SmoothStep(Vector3 fromTarget, Vector3 toTarget, float t);

/// One step of a critically damped spring that reaches the target in about smoothTime and never passes it. The caller
/// keeps the velocity from step to step. A step of no time changes nothing.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed = Infinity, float deltaTime = Time::DeltaTime());
void SmoothDampLocal(Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                     float maxSpeed = Infinity, float deltaTime = Time::DeltaTime());

/// The same in real time, whatever the time scale.
Vector3 SmoothDampUnscaled(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                           float maxSpeed = Infinity);
void SmoothDampUnscaledLocal(Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                             float maxSpeed = Infinity);

// Copies.

inline Vector3 SetX(Vector3 v, float f) {
    return {f, v.y, v.z};
}

inline Vector3 SetY(Vector3 v, float f) {
    return {v.x, f, v.z};
}

inline Vector3 SetZ(Vector3 v, float f) {
    return {v.x, v.y, f};
}

inline Vector3 AddX(Vector3 v, float f) {
    return {v.x + f, v.y, v.z};
}

inline Vector3 AddY(Vector3 v, float f) {
    return {v.x, v.y + f, v.z};
}

inline Vector3 AddZ(Vector3 v, float f) {
    return {v.x, v.y, v.z + f};
}

inline Vector3 MulX(Vector3 v, float f) {
    return {v.x * f, v.y, v.z};
}

inline Vector3 MulY(Vector3 v, float f) {
    return {v.x, v.y * f, v.z};
}

inline Vector3 MulZ(Vector3 v, float f) {
    return {v.x, v.y, v.z * f};
}

inline Vector3 DivX(Vector3 v, float f) {
    return {v.x / f, v.y, v.z};
}

inline Vector3 DivY(Vector3 v, float f) {
    return {v.x, v.y / f, v.z};
}

inline Vector3 DivZ(Vector3 v, float f) {
    return {v.x, v.y, v.z / f};
}

inline Vector3 SetXY(Vector3 v, float x, float y) {
    return {x, y, v.z};
}

inline Vector3 SetXY(Vector3 v, Vector2 b) {
    return {b, v.z};
}

inline Vector3 SetXZ(Vector3 v, float x, float z) {
    return {x, v.y, z};
}

inline Vector3 SetYZ(Vector3 v, float y, float z) {
    return {v.x, y, z};
}

inline Vector3 Set(Vector3 v, float x, float y) {
    return SetXY(v, x, y);
}

inline Vector3 Set(Vector3 v, Vector2 b) {
    return SetXY(v, b);
}

inline Vector3 AddXY(Vector3 v, float x, float y) {
    return {v.x + x, v.y + y, v.z};
}

inline Vector3 Add(Vector3 v, float x, float y) {
    return AddXY(v, x, y);
}

inline Vector3 Add(Vector3 v, Vector2 b) {
    return AddXY(v, b.x, b.y);
}

inline Vector3 SubX(Vector3 v, float f) {
    return AddX(v, -f);
}

inline Vector3 SubY(Vector3 v, float f) {
    return AddY(v, -f);
}

/// Subtracts in the plane: the z of a is kept.
inline Vector3 Sub(Vector3 a, Vector3 b) {
    return AddXY(a, -b.x, -b.y);
}

inline Vector3 MulXZ(Vector3 v, float x, float z) {
    return {v.x * x, v.y, v.z * z};
}

inline Vector3 Mul(Vector3 v, Vector3 b) {
    return v * b;
}

inline Vector3 Mul(Vector3 v, Vector2 b) {
    return v * Vector3(b, 1);
}

inline Vector3 Div(Vector3 v, Vector3 b) {
    return v / b;
}

inline Vector3 Div(Vector3 v, Vector2 b) {
    return v / Vector3(b, 1);
}

// In place.

inline void SetXLocal(Vector3& v, float f) {
    v.x = f;
}

inline void SetYLocal(Vector3& v, float f) {
    v.y = f;
}

inline void SetZLocal(Vector3& v, float f) {
    v.z = f;
}

inline void AddXLocal(Vector3& v, float f) {
    v.x += f;
}

inline void AddYLocal(Vector3& v, float f) {
    v.y += f;
}

inline void AddZLocal(Vector3& v, float f) {
    v.z += f;
}

inline void MulXLocal(Vector3& v, float f) {
    v.x *= f;
}

inline void MulYLocal(Vector3& v, float f) {
    v.y *= f;
}

inline void MulZLocal(Vector3& v, float f) {
    v.z *= f;
}

inline void DivXLocal(Vector3& v, float f) {
    v.x /= f;
}

inline void DivYLocal(Vector3& v, float f) {
    v.y /= f;
}

inline void DivZLocal(Vector3& v, float f) {
    v.z /= f;
}

inline void SetXYLocal(Vector3& v, float x, float y) {
    v = SetXY(v, x, y);
}

inline void SetXZLocal(Vector3& v, float x, float z) {
    v = SetXZ(v, x, z);
}

inline void SetYZLocal(Vector3& v, float y, float z) {
    v = SetYZ(v, y, z);
}

inline void SetLocal(Vector3& v, Vector2 b) {
    v = Set(v, b);
}

inline void SetLocal(Vector3& v, float x, float y) {
    v = Set(v, x, y);
}

inline void SetLocal(Vector3& v, float x, float y, float z) {
    v = {x, y, z};
}

inline void AddLocal(Vector3& v, float x, float y) {
    v = Add(v, x, y);
}

inline void AddLocal(Vector3& v, Vector2 b) {
    v = Add(v, b);
}

inline void AddLocal(Vector3& v, Vector3 b) {
    v += b;
}

inline void SubLocal(Vector3& v, Vector3 b) {
    v -= b;
}

} // namespace Zeph::Vector3Extension
