/*
 * Converts, draws, rotates and blends 2D vectors. The in-place forms write the result back through
 * their first argument. The damping forms also update the velocity, which the caller must hand
 * back at the next step, one for each moving vector.
 */
#include "framework/utilities/maths/Vector2Extension.h"

#include "engine/base/Random.h"
#include "framework/utilities/collections/ListExtension.h"
#include "framework/utilities/maths/Spring.h"

namespace Zeph::Vector2Extension {

Vector3 ToVector3(Vector2 v, float z) {
    return {v, z};
}

std::vector<Vector3> ToVector3Array(std::span<const Vector2> vectors) {
    return ListExtension::Select(vectors, [](Vector2 v) { return ToVector3(v); });
}

Vector2 Random(float minX, float maxX, float minY, float maxY) {
    // Braces evaluate from left to right, so x is drawn before y and a given random state yields
    // the same point.
    return {Engine::Random::Range(minX, maxX), Engine::Random::Range(minY, maxY)};
}

float Random(Vector2 v) {
    return Engine::Random::Range(v.x, v.y);
}

Vector2 Rotate(Vector2 v, float degrees) {
    const float cos = std::cos(degrees * DegreesToRadians);
    const float sin = std::sin(degrees * DegreesToRadians);
    // Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Vector2 Lerp(Vector3 from, Vector2 to, float t) {
    return LerpUnclamped(Vector2(from), to, t);
}

void LerpLocal(Vector2& from, Vector2 to, float t) {
    // The qualified name reaches the engine's clamping Lerp; the one in this namespace, which does
    // not clamp, would hide it.
    from = Engine::Lerp(from, to, t);
}

void LerpLocal(Vector2& cache, Vector2 from, Vector2 to, float t) {
    cache = Engine::Lerp(from, to, t);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return SpringStep(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

void SmoothDampLocal(Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                     float deltaTime) {
    // The step works on a copy of the position, which is replaced once the step is done, while the
    // velocity is updated through its reference.
    current = SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Zeph::Vector2Extension
