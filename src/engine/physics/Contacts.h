#pragma once

#include "engine/base/Math.h"

namespace Engine {

class Collider2D;

// Contacts are told after each physics step, to the enabled components on a collider's object and on its body's.
// One of the two colliders must belong to a PhysicsBody2D. An exit is also told at once when a collider is disabled.

/// For components that want to know when a trigger overlaps another collider. Both sides hear it.
class ITriggerListener {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// A contact between two solid colliders, as one of them sees it.
struct Collision2D {
    Collider2D& Other;
    /// Points away from the other collider: up for one who lands on it.
    Vector2 Normal;
    /// How the other collider's body moved, seen from this one's, before the step slowed either.
    Vector2 RelativeVelocity;
};

/// For components that want to know when two solid colliders touch. A kinematic body hears it too, though nothing
/// stops it.
class ICollisionListener {
public:
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    /// Called in each further step of the contact.
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

protected:
    ~ICollisionListener() = default;
};

} // namespace Engine
