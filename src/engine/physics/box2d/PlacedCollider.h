#pragma once

#include "engine/base/Recycler.h"
#include "engine/physics/box2d/SimulatedBody.h"

#include <memory>

namespace Engine {

/// The fixtures of one collider. They sit on its body, or else on the ground, the one Box2D body that all resting
/// colliders share so that they cost a step nothing. A collider that leaves its place gets a kinematic body.
class PlacedCollider : public Recycled {
public:
    explicit PlacedCollider(Collider2D& collider) : collider(collider) {}
    PlacedCollider(const PlacedCollider&) = delete;
    PlacedCollider& operator=(const PlacedCollider&) = delete;
    ~PlacedCollider();

    void NoteShapeChanged();
    void NoteTransformChanged();
    /// Brings the fixtures up to date with all that was noted.
    void Synchronize();
    /// Takes the fixtures out of the world.
    void Remove();

private:
    void Enqueue();
    Matrix4 ToHolder() const;
    void DestroyFixtures();

    Collider2D& collider;
    RecycledVector<b2Fixture*> fixtures;
    /// Null for the ground.
    SimulatedBody* holder = nullptr;
    std::unique_ptr<SimulatedBody> ownBody;
    Matrix4 builtWith{1};
    bool isPlaced = false;
    bool isQueued = false;
    bool hasShapeChanged = false;
};

} // namespace Engine
