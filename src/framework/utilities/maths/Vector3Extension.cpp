/*
 * Converts, draws, measures and blends 3D vectors, leaning on the 2D helpers for x and y. The
 * damping calls form a chain: the in-place forms call the copying ones, the unscaled form swaps in
 * real time, and SpringStep does the work. Position and velocity belong to the caller and must be
 * carried together from step to step.
 */
#include "framework/utilities/maths/Vector3Extension.h"

#include "engine/base/Random.h"
#include "framework/utilities/maths/MathfHelper.h"
#include "framework/utilities/maths/Spring.h"
#include "framework/utilities/maths/Vector2Extension.h"

namespace Zeph::Vector3Extension {

Vector2 ToVector2(Vector3 v) {
    return {v.x, v.y};
}

std::vector<Vector2> ToVector2Array(std::span<const Vector3> vectors) {
    // The iterator constructor builds each Vector2 from a Vector3, which drops z.
    return {vectors.begin(), vectors.end()};
}

std::vector<Vector2> ToVector2List(std::span<const Vector3> vectors) {
    return ToVector2Array(vectors);
}

std::vector<Vector3> ToVector3List(std::span<const Vector2> vectors) {
    return Vector2Extension::ToVector3Array(vectors);
}

Vector3 Random(Vector3 close, Vector3 far) {
    // The draws run in the order x, y, z, one for each axis, so the point is spread over the box
    // rather than along its diagonal.
    return {Vector2Extension::Random(close.x, far.x, close.y, far.y), Engine::Random::Range(close.z, far.z)};
}

Vector3 Random(Vector3 v) {
    return Random(Vector3(0), v);
}

Vector3 Abs(Vector3 v) {
    return glm::abs(v);
}

float Cross(Vector3 a, Vector3 b) {
    // Positive when b lies counter-clockwise of a in the plane: (1, 0) and (0, 1) give 1, and
    // swapped they give -1.
    return a.x * b.y - a.y * b.x;
}

float SqrDistance(Vector3 a, Vector3 b) {
    // Leaves out the square root, so compare it with a squared limit: points 3 apart in x and 4 in
    // y give 25, not 5.
    return glm::dot(a - b, a - b);
}

Vector3 Compress(Vector3 v, int multiplier) {
    const float steps = static_cast<float>(multiplier);
    // At 1000 steps 0.1234 becomes 123.4, then 123, then 0.123. The multiplier must not be 0, and
    // each scaled component has to fit an int, which at 1000 allows a little over two million
    // either way.
    return Vector3(RoundToInt(v.x * steps), RoundToInt(v.y * steps), RoundToInt(v.z * steps)) / steps;
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, t);
}

void LerpLocal(Vector3& from, Vector3 to, float t) {
    from = Engine::Lerp(from, to, t);
}

void LerpLocal(Vector3& from, Vector2 to, float t) {
    // Blending in the plane and writing back through the 2D SetLocal keeps the z of from.
    SetLocal(from, Engine::Lerp(ToVector2(from), to, t));
}

void LerpLocal(Vector3& backingField, Vector3 from, Vector3 to, float t) {
    backingField = Engine::Lerp(from, to, t);
}

Vector3 SmoothStep(Vector3 fromTarget, Vector3 toTarget, float t) {
    // EaseInOut bends t before the blend: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay as they
    // are.
    return Engine::Lerp(fromTarget, toTarget, Helpers::MathfHelper::EaseInOut(t));
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return SpringStep(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

void SmoothDampLocal(Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                     float deltaTime) {
    current = SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDampUnscaled(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                           float maxSpeed) {
    // The unscaled time keeps the motion going when a time scale of 0 makes the scaled step 0, at
    // which SpringStep returns the current position.
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::UnscaledDeltaTime());
}

void SmoothDampUnscaledLocal(Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                             float maxSpeed) {
    current = SmoothDampUnscaled(current, target, currentVelocity, smoothTime, maxSpeed);
}

} // namespace Zeph::Vector3Extension
