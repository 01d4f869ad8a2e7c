#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"

namespace Zeph {

/// The step behind every SmoothDamp, for a float or a vector: a critically damped spring (Game Programming Gems 4,
/// chapter 1.10) that lands on its target rather than pass it.
template <class T>
T SpringStep(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    constexpr float ShortestSmoothTime = 0.0001f;

    // While the game is paused nothing may move, not even by a rounding error.
    if (deltaTime == 0) return current;

    smoothTime = std::max(smoothTime, ShortestSmoothTime);
    const float omega = 2 / smoothTime;
    const float k = omega * deltaTime;
    // A polynomial that stays close to exp(-k).
    const float decay = 1 / (((k + 1) + k * (k * 0.48f)) + k * (k * (k * 0.235f)));

    T offset = current - target;
    const float reach = smoothTime * maxSpeed;
    if (glm::dot(offset, offset) > reach * reach) offset = offset / glm::length(offset) * reach;

    const T push = (offset * omega + velocity) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    const T next = (current - offset) + (offset + push) * decay;

    if (glm::dot(target - current, next - target) > 0) {
        velocity = T(0);
        return target;
    }
    return next;
}

} // namespace Zeph
