#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"

namespace Engine {
class PhysicsBody2D;
}

/// Between the speed of a jump and its height, under a body's own gravity.
namespace Zeph::PlanarPhysicsExtension {

/// The upward speed that carries the body this high.
float GetForceForHeight(const PhysicsBody2D& body, float targetHeight);
float GetBodyForceForHeight(const PhysicsBody2D& body, float targetHeight);

/// How high this upward speed carries the body.
float GetHeightByForce(const PhysicsBody2D& body, float force);

} // namespace Zeph::PlanarPhysicsExtension

namespace Zeph::PhysicsBodyExtension {

/// Pushes the body away with a force that fades to nothing at the radius. Beyond it, the force pulls.
void AddExplosionForce(PhysicsBody2D& body, float explosionForce, Vector3 explosionPosition, float explosionRadius);
/// The same as if the body were at the target position.
void AddExplosionForce(PhysicsBody2D& body, Vector3 targetPosition, float explosionForce, Vector3 explosionPosition,
                       float explosionRadius);

} // namespace Zeph::PhysicsBodyExtension
