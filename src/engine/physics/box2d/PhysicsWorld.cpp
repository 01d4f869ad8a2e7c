#include "engine/physics/box2d/PhysicsWorld.h"

#include "engine/base/Lasting.h"
#include "engine/physics/box2d/PlacedCollider.h"

namespace Engine {
namespace {

constexpr float EarthGravity = -9.81f;
constexpr std::size_t ExpectedBodies = 256;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
/// A surface whose normal points up by less than this is a wall, and carries nobody.
constexpr float SteepestFloor = 0.7f;
/// A rider this close above a platform still goes with it, so that its jolts do not leave her behind.
constexpr float RidingHeight = 0.05f;

b2Body& CreateGround(b2World& world) {
    const b2BodyDef definition;
    return *world.CreateBody(&definition);
}

/// How fast the floor under a body slides along its own surface.
b2Vec2 FloorVelocity(b2Body& rider) {
    for (b2ContactEdge* edge = rider.GetContactList(); edge; edge = edge->next) {
        if (edge->other->GetType() != b2_kinematicBody) continue;

        b2Fixture* own = edge->contact->GetFixtureA();
        b2Fixture* floor = edge->contact->GetFixtureB();
        if (own->GetBody() != &rider) std::swap(own, floor);
        const Gap gap = Fixtures::GapBetween(*own, *floor);
        if (gap.Width > RidingHeight || gap.Normal.y < SteepestFloor) continue;
        if (ContactRules::PassesThrough(*own, *floor, gap)) continue;

        const b2Vec2 along = ToBox2D(gap.Normal).Skew();
        return b2Dot(edge->other->GetLinearVelocityFromWorldPoint(ToBox2D(gap.OnSecond)), along) * along;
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
    bodies.reserve(ExpectedBodies);
    Box2D.SetContactFilter(&rules);
    Box2D.SetContactListener(&rules);
}

void PhysicsWorld::Synchronize() {
    for (PlacedCollider* collider : changed) {
        collider->Synchronize();
    }
    changed.clear();
    for (SimulatedBody* body : bodies) {
        body->Synchronize();
    }
}

void PhysicsWorld::Step(float step) {
    Synchronize();
    for (SimulatedBody* body : bodies) {
        body->BeginStep(step);
    }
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
    for (SimulatedBody* body : bodies) {
        body->Show(share);
    }
    isShowing = false;
}

} // namespace Engine
