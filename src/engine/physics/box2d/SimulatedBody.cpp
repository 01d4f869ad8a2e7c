/*
 * Moves a Box2D body after its transform, or the transform after its body. Writes are flagged,
 * then dated with the frame time in Synchronize and judged there as a jump or as animation.
 * BeginStep steers an animated body by its velocity, and Show writes back the poses of bodies that
 * are not animated. A step needs these calls in that order.
 */
#include "engine/physics/box2d/SimulatedBody.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/box2d/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Writes that are further apart in seconds, or faster in units or radians a second, are jumps and no animation.
constexpr double LongestAnimationGap = 0.11;
constexpr float FastestAnimation = 20;
/// The share of its distance from the animated path that a body makes up in a second.
constexpr float CatchUpRate = 15;
/// A body this close to a transform that has stopped is there.
constexpr float ArrivalDistance = 1e-3f;

/// The shortest way from one pose to another.
Pose Difference(Pose from, Pose to) {
    // The remainder lies between -Pi and Pi: from 3 to -3 radians it gives about 0.28, not -6.
    return {to.Position - from.Position, std::remainder(to.Angle - from.Angle, 2 * Pi)};
}

Pose Advance(Pose pose, Pose rate, float amount) {
    return {pose.Position + rate.Position * amount, pose.Angle + rate.Angle * amount};
}

bool IsWithin(Pose change, float limit) {
    return glm::length(change.Position) < limit && std::abs(change.Angle) < limit;
}

b2Body& CreateBody() {
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    return *PhysicsWorld::Get().Box2D.CreateBody(&definition);
}

} // namespace

Pose Pose::Of(const Transform& transform) {
    // Read from the up direction, which a half turn about y leaves alone.
    const Vector3 up = transform.Up();
    return {Vector2(transform.Position()), std::atan2(-up.x, up.y)};
}

Matrix4 Pose::ToLocalMatrix() const {
    const Quaternion back = Euler({0, 0, -Angle * RadiansToDegrees});
    return Compose(back * Vector3(-Position, 0), back, Vector3(1));
}

SimulatedBody::SimulatedBody(Transform& transform, PhysicsBody2D* owner)
    : Body(CreateBody()), Target(transform), Owner(owner) {
    PhysicsWorld::Get().Add(*this);
    // The body starts at the origin. Its first sample follows one dated -Infinity, so the first
    // Synchronize teleports it to the transform.
    NoteTransformChanged();
}

SimulatedBody::~SimulatedBody() {
    PhysicsWorld::Get().Remove(*this);
    PhysicsWorld::Get().Box2D.DestroyBody(&Body);
}

Vector2 SimulatedBody::Position() const {
    // A fresh write has not reached the body yet, and an animated body only chases its path, so in
    // both cases the transform counts.
    return isWritten || isAnimated ? Vector2(Target.Position()) : BodyPose().Position;
}

void SimulatedBody::SetVelocity(Vector2 velocity) {
    Synchronize();
    // Ends the animation before the new velocity is set, because StopFollowing zeroes it.
    if (isAnimated) Teleport(latest.Place);
    Body.SetLinearVelocity(ToBox2D(velocity));
}

void SimulatedBody::SetDynamic(bool dynamic) {
    if (dynamic && isAnimated) Teleport(latest.Place);
    Body.SetType(dynamic ? b2_dynamicBody : b2_kinematicBody);
}

void SimulatedBody::UpdateMass() {
    if (Body.GetType() != b2_dynamicBody) return;

    const b2MassData mass = Fixtures::SpreadMass(Body, Owner->Mass());
    Body.SetMassData(&mass);
}

void SimulatedBody::NoteTransformChanged() {
    if (!PhysicsWorld::Get().IsShowing()) isWritten = true;
}

void SimulatedBody::Synchronize() {
    if (!std::exchange(isWritten, false)) return;

    const double now = PhysicsWorld::Get().FrameTime();
    // Further writes in one frame replace the latest sample alone, so the two times differ and
    // AnimatedSpeed does not divide by zero.
    if (latest.Time != now) earlier = latest;
    latest = {Pose::Of(Target), now};
    if (LooksAnimated()) {
        isAnimated = true;
    } else {
        Teleport(latest.Place);
    }
}

void SimulatedBody::BeginStep(float step) {
    if (isAnimated) FollowAnimation(step);
    // Taken after FollowAnimation, which may teleport the body.
    beforeStep = BodyPose();
    VelocityBeforeStep = FromBox2D(Body.GetLinearVelocity());
}

void SimulatedBody::Show(float share) {
    if (isAnimated || isWritten) return;

    const Pose pose = Advance(beforeStep, Difference(beforeStep, BodyPose()), share);
    // Compares with the pose last shown, so a resting body leaves its transform alone, along with
    // a turn about y that the new rotation would drop.
    if (pose.Position != shown.Position) Target.SetPosition(Vector3(pose.Position, Target.Position().z));
    if (pose.Angle != shown.Angle) Target.SetRotation(Euler({0, 0, pose.Angle * RadiansToDegrees}));
    shown = pose;
}

Pose SimulatedBody::AnimatedSpeed() const {
    return Advance({}, Difference(earlier.Place, latest.Place), static_cast<float>(1 / (latest.Time - earlier.Time)));
}

bool SimulatedBody::LooksAnimated() const {
    // An animated body has its velocity from FollowAnimation, so that one does not count as moving
    // by itself.
    const bool movesByItself =
        Body.GetType() == b2_dynamicBody || (!isAnimated && Body.GetLinearVelocity() != b2Vec2_zero);
    return !movesByItself && latest.Time - earlier.Time < LongestAnimationGap &&
           IsWithin(AnimatedSpeed(), FastestAnimation);
}

void SimulatedBody::FollowAnimation(float step) {
    const PhysicsWorld& world = PhysicsWorld::Get();
    const bool hasStopped = latest.Time != world.FrameTime();
    const Pose speed = hasStopped ? Pose{} : AnimatedSpeed();

    // Riders are drawn a step behind the simulation, so to be drawn under their feet the body must run a step ahead.
    const auto lead = static_cast<float>(world.StepTime() + step - latest.Time);
    // With StepTime at 1, a step of 0.02 and a write dated 0.99 the lead is 0.03, which at 5 units
    // a second is 0.15 units ahead.
    const Pose error = Difference(BodyPose(), Advance(latest.Place, speed, lead));
    if (hasStopped && IsWithin(error, ArrivalDistance)) {
        Teleport(latest.Place);
        return;
    }

    // A speed of 2 and an error of 0.1 give 2 + 0.1 * 15 = 3.5.
    const Pose velocity = Advance(speed, error, CatchUpRate);
    Body.SetLinearVelocity(ToBox2D(velocity.Position));
    Body.SetAngularVelocity(velocity.Angle);
}

void SimulatedBody::StopFollowing() {
    isAnimated = false;
    Body.SetLinearVelocity(b2Vec2_zero);
    Body.SetAngularVelocity(0);
}

void SimulatedBody::Teleport(Pose pose) {
    if (isAnimated) StopFollowing();
    // Both are set, or the next Show would blend from the old place.
    beforeStep = shown = pose;
    Body.SetTransform(ToBox2D(pose.Position), pose.Angle);

    // What slept on it or beside it has to notice.
    Body.SetAwake(true);
    for (b2ContactEdge* edge = Body.GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
    Pin();
}

void SimulatedBody::Pin() {
    PhysicsWorld& world = PhysicsWorld::Get();
    // The joint holds its anchor as a fixed point of the ground, so a teleport needs a new joint.
    if (hinge) world.Box2D.DestroyJoint(std::exchange(hinge, nullptr));

    const auto* settings = Owner ? Owner->GetComponent<HingeJoint2D>() : nullptr;
    if (!settings) return;

    b2RevoluteJointDef definition;
    const Vector2 anchor = Target.TransformPoint(Vector3(settings->Anchor, 0));
    definition.Initialize(&world.Ground, &Body, ToBox2D(anchor));
    // Otherwise the joint would stop contacts between the body and the ground, which holds all
    // resting colliders.
    definition.collideConnected = true;
    // Initialize took the current angle as the reference; with 0 the limits count from the
    // unturned pose.
    definition.referenceAngle = 0;
    definition.enableLimit = settings->Limits.x < settings->Limits.y;
    definition.lowerAngle = settings->Limits.x * DegreesToRadians;
    definition.upperAngle = settings->Limits.y * DegreesToRadians;
    hinge = world.Box2D.CreateJoint(&definition);
}

} // namespace Engine
