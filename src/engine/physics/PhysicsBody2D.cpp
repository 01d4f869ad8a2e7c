/*
 * Carries a component's settings and commands over to a SimulatedBody, which exists from OnEnable
 * to OnDisable. Without one, the position is read from the transform, velocities read as zero, and
 * velocities and forces that are set are dropped. Changed settings are stored in either case, and
 * ApplySettings pushes them all to the body at once.
 */
#include "engine/physics/PhysicsBody2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/box2d/SimulatedBody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void PhysicsBody2D::Describe(Fields<PhysicsBody2D>& fields) {
    fields.Add("isKinematic", &PhysicsBody2D::kinematic);
    fields.Add("constraints", &PhysicsBody2D::constraints);
    fields.Add("gravityScale", &PhysicsBody2D::gravityScale);
    fields.Add("mass", &PhysicsBody2D::mass);
    fields.Add("linearDrag", &PhysicsBody2D::linearDrag);
    fields.Add("angularDrag", &PhysicsBody2D::angularDrag);
}

// Defined here because the unique_ptr member needs the complete SimulatedBody type to destroy it.
PhysicsBody2D::PhysicsBody2D() = default;
PhysicsBody2D::~PhysicsBody2D() = default;

Vector2 PhysicsBody2D::Position() const {
    return simulated ? simulated->Position() : Vector2(GetTransform().Position());
}

void PhysicsBody2D::SetPosition(Vector2 position) {
    // Written through the transform, keeping its z, which the simulation does not know.
    GetTransform().SetPosition(Vector3(position, GetTransform().Position().z));
}

Vector2 PhysicsBody2D::Velocity() const {
    return simulated ? FromBox2D(simulated->Body.GetLinearVelocity()) : Vector2(0, 0);
}

Vector2 PhysicsBody2D::VelocityBeforeStep() const {
    return simulated ? simulated->VelocityBeforeStep : Vector2(0, 0);
}

void PhysicsBody2D::SetVelocity(Vector2 velocity) {
    if (simulated && constraints != BodyConstraints::FreezeAll) simulated->SetVelocity(velocity);
}

void PhysicsBody2D::SetAngularVelocity(float degrees) {
    // Both other constraints fix the rotation, so either one rules out a spin.
    if (simulated && constraints == BodyConstraints::None) {
        simulated->Body.SetAngularVelocity(degrees * DegreesToRadians);
    }
}

void PhysicsBody2D::AddForce(Vector2 force) {
    // The flag wakes a sleeping body. Box2D applies forces to dynamic bodies only, so a kinematic
    // or frozen one ignores them.
    if (simulated) simulated->Body.ApplyForceToCenter(ToBox2D(force), true);
}

void PhysicsBody2D::SetKinematic(bool value) {
    // Only a real change is applied, since applying also wakes the body.
    if (std::exchange(kinematic, value) != value) ApplySettings();
}

void PhysicsBody2D::SetConstraints(BodyConstraints value) {
    if (std::exchange(constraints, value) != value) ApplySettings();
}

void PhysicsBody2D::SetGravityScale(float value) {
    if (std::exchange(gravityScale, value) != value) ApplySettings();
}

void PhysicsBody2D::OnEnable() {
    WatchTransform();
    // The body must exist before its settings are applied and the colliders are attached again.
    simulated = std::make_unique<SimulatedBody>(GetTransform(), this);
    ApplySettings();
    ReattachColliders();
}

void PhysicsBody2D::OnDisable() {
    // Colliders are reattached while the simulated body still exists; it is destroyed only
    // afterwards.
    ReattachColliders();
    simulated.reset();
}

void PhysicsBody2D::OnTransformChanged() {
    if (simulated) simulated->NoteTransformChanged();
}

void PhysicsBody2D::ApplySettings() {
    if (!simulated) return;

    b2Body& body = simulated->Body;
    const bool isFrozen = constraints == BodyConstraints::FreezeAll;
    simulated->SetDynamic(!kinematic && !isFrozen);
    body.SetFixedRotation(constraints != BodyConstraints::None);
    body.SetGravityScale(gravityScale);
    body.SetLinearDamping(linearDrag);
    body.SetAngularDamping(angularDrag);
    // A sleeping body is not simulated, so a new gravity scale would show no effect until
    // something woke it.
    body.SetAwake(true);
    // A body that is not dynamic can still follow its velocity, so freezing has to clear it.
    if (isFrozen) body.SetLinearVelocity(b2Vec2_zero);
    // Comes last, because Box2D recomputes the mass from the fixtures when fixed rotation changes.
    simulated->UpdateMass();
}

void PhysicsBody2D::ReattachColliders() {
    GetSceneObject().ForEachComponentInChildren<Collider2D>(true, [](Collider2D& collider) { collider.Reattach(); });
}

} // namespace Engine
