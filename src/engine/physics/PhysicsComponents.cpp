/*
 * Registers the 2D and 3D physics components with ComponentTypes in one call, grouped as 2D
 * behaviours, 2D colliders and 3D components; a new type must join one of these lists.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {

void RegisterPhysicsComponents() {
    ComponentTypes::Register<PhysicsBody2D, HingeJoint2D, PlatformEffector2D>();
    ComponentTypes::Register<BoxCollider2D, CircleCollider2D, CapsuleCollider2D, PolygonCollider2D>();
    ComponentTypes::Register<PhysicsBody3D, BoxCollider3D>();
}

} // namespace Engine
