#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class SimulatedBody;

enum class BodyConstraints { None, FreezeRotation, FreezeAll };

constexpr auto EnumNames(BodyConstraints) {
    return std::to_array<std::string_view>({"None", "FreezeRotation", "FreezeAll"});
}

/// Lets physics move its object, with all colliders at and below it. Between steps the object is interpolated.
///
/// A dynamic body falls and is stopped by solids; a kinematic one follows only its velocity or its transform.
/// Writing the transform moves either kind there. Whatever is written reads back at once.
class PhysicsBody2D final : public Component {
public:
    static constexpr std::string_view TypeName = "PhysicsBody2D";
    static void Describe(Fields<PhysicsBody2D>& fields);

    PhysicsBody2D();
    ~PhysicsBody2D() override;

    Vector2 Position() const;
    void SetPosition(Vector2 position);

    /// Zero, and not to be set, while the body is disabled.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// What it was as the last step began.
    Vector2 VelocityBeforeStep() const;
    /// In degrees a second, anticlockwise.
    void SetAngularVelocity(float degrees);
    /// Pushes on the centre of mass during the next step.
    void AddForce(Vector2 force);

    void SetKinematic(bool value);
    void SetConstraints(BodyConstraints value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    float Mass() const { return mass; }

private:
    friend class Collider2D;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    void ApplySettings();
    void ReattachColliders();

    bool kinematic = false;
    BodyConstraints constraints = BodyConstraints::None;
    float gravityScale = 1;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;

    std::unique_ptr<SimulatedBody> simulated;
};

} // namespace Engine
