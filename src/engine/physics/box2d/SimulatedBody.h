#pragma once

#include "engine/base/Recycler.h"
#include "engine/base/Ref.h"
#include "engine/physics/box2d/Fixtures.h"

namespace Engine {

class PhysicsBody2D;
class Transform;

/// A place and a turn in the plane.
struct Pose {
    static Pose Of(const Transform& transform);
    /// Takes world space to the space of this pose.
    Matrix4 ToLocalMatrix() const;

    friend bool operator==(const Pose&, const Pose&) = default;

    Vector2 Position{0, 0};
    /// In radians.
    float Angle = 0;
};

/// Keeps a Box2D body and a transform together, whichever of the two moves.
///
/// A written transform normally teleports the body. But a kinematic body whose transform moves a little from frame to
/// frame is being animated, and gets the velocity that keeps it on that path: only so can it push and carry.
class SimulatedBody : public Recycled {
public:
    /// `owner` is null for a collider that moves without a body of its own.
    SimulatedBody(Transform& transform, PhysicsBody2D* owner);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    Vector2 Position() const;
    void SetVelocity(Vector2 velocity);
    void SetDynamic(bool dynamic);
    /// Box2D forgets the mass with each change of type or fixtures.
    void UpdateMass();

    void NoteTransformChanged();
    /// Follows the transform, when it was written since the last call.
    void Synchronize();

    void BeginStep(float step);
    /// Writes the transform with the pose that lies a share of the way through the last step.
    void Show(float share);

    b2Body& Body;
    Transform& Target;
    PhysicsBody2D* const Owner;
    Vector2 VelocityBeforeStep{0, 0};

private:
    /// Where the transform was put, and in the frame of which time.
    struct Sample {
        Pose Place;
        double Time = -Infinity;
    };

    Pose BodyPose() const { return {FromBox2D(Body.GetPosition()), Body.GetAngle()}; }
    Pose AnimatedSpeed() const;
    bool LooksAnimated() const;
    void FollowAnimation(float step);
    void StopFollowing();
    void Teleport(Pose pose);
    void Pin();

    Pose beforeStep;
    Pose shown;
    Sample earlier;
    Sample latest;
    b2Joint* hinge = nullptr;
    bool isWritten = false;
    bool isAnimated = false;
};

} // namespace Engine
