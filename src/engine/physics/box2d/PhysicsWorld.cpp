#include "engine/physics/box2d/PhysicsWorld.h"

#include "engine/base/Lasting.h"
#include "engine/physics/box2d/PlacedCollider.h"

namespace Engine {
namespace {

constexpr float EarthGravity = -9.81f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
/// A surface whose normal points up by less than this is a wall, and carries nobody.
constexpr float SteepestFloor = 0.7f;

b2Body& CreateGround(b2World& world) {
    const b2BodyDef definition;
    return *world.CreateBody(&definition);
}

/// How fast the floor under a body slides along its own surface.
b2Vec2 FloorVelocity(b2Body& rider) {
    for (const b2ContactEdge* edge = rider.GetContactList(); edge; edge = edge->next) {
        const b2Contact& contact = *edge->contact;
        if (!contact.IsTouching() || !contact.IsEnabled() || edge->other->GetType() != b2_kinematicBody) continue;

        b2WorldManifold touch;
        contact.GetWorldManifold(&touch);
        const b2Vec2 normal = contact.GetFixtureB()->GetBody() == &rider ? touch.normal : -touch.normal;
        if (normal.y < SteepestFloor) continue;

        const b2Vec2 along = normal.Skew();
        return b2Dot(edge->other->GetLinearVelocityFromWorldPoint(touch.points[0]), along) * along;
    }
    return b2Vec2_zero;
}

/// Takes a body along with the platform that it stands on. Friction could not do that for a runner, who sets her own
/// velocity in every frame.
void Carry(b2Body& rider, float step) {
    const b2Vec2 velocity = FloorVelocity(rider);
    if (velocity != b2Vec2_zero) rider.SetTransform(rider.GetPosition() + step * velocity, rider.GetAngle());
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return Lasting<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : Box2D({0, EarthGravity}), Ground(CreateGround(Box2D)) {
    Box2D.SetContactFilter(&rules);
    Box2D.SetContactListener(&rules);
}

void PhysicsWorld::Synchronize() {
    for (PlacedCollider* collider : changed)
        collider->Synchronize();
    changed.clear();
    for (SimulatedBody* body : bodies)
        body->Synchronize();
}

void PhysicsWorld::Step(float step) {
    Synchronize();
    for (SimulatedBody* body : bodies)
        body->BeginStep(step);
    Box2D.Step(step, VelocityIterations, PositionIterations);
    stepTime += step;

    for (SimulatedBody* body : bodies) {
        if (body->Body.GetType() == b2_dynamicBody) Carry(body->Body, step);
    }
    for (SimulatedBody* body : bodies) {
        if (body->Owner) Touches.Collect(body->Body);
    }
    Show(1);
    Touches.Deliver();
}

void PhysicsWorld::Interpolate(float share, float step) {
    // Writes are dated when they are taken over, so those of the last frame must not wait for this frame's time.
    Synchronize();
    frameTime = stepTime + share * step;
    Show(share);
}

void PhysicsWorld::Show(float share) {
    isShowing = true;
    for (SimulatedBody* body : bodies)
        body->Show(share);
    isShowing = false;
}

} // namespace Engine
