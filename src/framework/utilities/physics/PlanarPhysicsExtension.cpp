/*
 * Converts between jump height and launch speed through speed² = 2 * gravity * height, and pushes
 * bodies away from explosions. Both conversions rest on TwiceGravityOn, which makes them inverses
 * of each other.
 */
#include "framework/utilities/physics/PlanarPhysicsExtension.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/scene/Transform.h"

namespace Zeph::PlanarPhysicsExtension {
namespace {

float TwiceGravityOn(const PhysicsBody2D& body) {
    // The minus turns downward gravity positive. With gravity -10 and scale 1 this is 20, so a
    // height of 5 needs sqrt(100) = 10.
    return (Physics2D::Gravity().y * -2) * body.GravityScale();
}

} // namespace

float GetForceForHeight(const PhysicsBody2D& body, float targetHeight) {
    return std::sqrt(TwiceGravityOn(body) * targetHeight);
}

float GetBodyForceForHeight(const PhysicsBody2D& body, float targetHeight) {
    return GetForceForHeight(body, targetHeight);
}

float GetHeightByForce(const PhysicsBody2D& body, float force) {
    return (force * force) / TwiceGravityOn(body);
}

} // namespace Zeph::PlanarPhysicsExtension

namespace Zeph::PhysicsBodyExtension {

void AddExplosionForce(PhysicsBody2D& body, float explosionForce, Vector3 explosionPosition, float explosionRadius) {
    AddExplosionForce(body, body.GetTransform().Position(), explosionForce, explosionPosition, explosionRadius);
}

void AddExplosionForce(PhysicsBody2D& body, Vector3 targetPosition, float explosionForce, Vector3 explosionPosition,
                       float explosionRadius) {
    const Vector3 away = targetPosition - explosionPosition;
    // Half the radius away leaves 0.5 of the force. Depth counts here and in the direction, since
    // z is dropped only after normalizing.
    const float falloff = 1 - glm::length(away) / explosionRadius;
    body.AddForce(falloff * (Vector2(Normalized(away)) * explosionForce));
}

} // namespace Zeph::PhysicsBodyExtension
