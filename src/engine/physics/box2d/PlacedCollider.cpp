/*
 * Keeps the Box2D fixtures of one collider in step with its shape and transform. Changes are only
 * noted and queued; the rebuild waits for Synchronize, which skips it while the shape and the
 * placement relative to the holder are unchanged. A collider that moves after it was placed on the
 * ground can get a body of its own there.
 */
#include "engine/physics/box2d/PlacedCollider.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/box2d/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Smaller differences between two placements are rounding.
constexpr float Tolerance = 1e-3f;

bool IsSamePlacement(const Matrix4& first, const Matrix4& second) {
    const auto isSame = [&](int column) {
        return glm::distance(Vector2(first[column]), Vector2(second[column])) < Tolerance;
    };
    // Column 2, the z axis, has no bearing on flat fixtures.
    return isSame(0) && isSame(1) && isSame(3);
}

} // namespace

PlacedCollider::~PlacedCollider() {
    Remove();
    if (isQueued) PhysicsWorld::Get().Dequeue(*this);
}

void PlacedCollider::NoteShapeChanged() {
    hasShapeChanged = true;
    Enqueue();
}

void PlacedCollider::NoteTransformChanged() {
    // Physics moves a holder and its collider together, so their relative placement stays. A
    // collider on the ground has no holder and is noted even then.
    if (!isPlaced || (holder && PhysicsWorld::Get().IsShowing())) return;

    if (ownBody) ownBody->NoteTransformChanged();
    Enqueue();
}

void PlacedCollider::Synchronize() {
    isQueued = false;
    if (!collider.IsActiveAndEnabled()) return;

    if (!std::exchange(isPlaced, true)) {
        holder = collider.FindBody();
    } else if (!hasShapeChanged) {
        if (IsSamePlacement(ToHolder(), builtWith)) return;
        if (!holder) {
            // The new body gets its place when PhysicsWorld::Synchronize reaches the bodies, after
            // the colliders.
            ownBody = std::make_unique<SimulatedBody>(collider.GetTransform(), nullptr);
            holder = ownBody.get();
        }
    }

    DestroyFixtures();
    hasShapeChanged = false;
    builtWith = ToHolder();
    b2Body& body = holder ? holder->Body : PhysicsWorld::Get().Ground;
    for (const ConvexPiece& piece : collider.Pieces(builtWith)) {
        fixtures.push_back(Fixtures::Create(body, piece, collider));
    }
    if (holder) holder->UpdateMass();
}

void PlacedCollider::Remove() {
    // Goes before the reset of ownBody, since destroying a body frees its fixtures and would leave
    // these pointers dangling.
    DestroyFixtures();
    if (holder) holder->UpdateMass();
    holder = nullptr;
    ownBody.reset();
    isPlaced = false;
}

void PlacedCollider::Enqueue() {
    if (!std::exchange(isQueued, true)) PhysicsWorld::Get().Enqueue(*this);
}

Matrix4 PlacedCollider::ToHolder() const {
    const Matrix4 toWorld = collider.GetTransform().LocalToWorld();
    return holder ? Pose::Of(holder->Target).ToLocalMatrix() * toWorld : toWorld;
}

void PlacedCollider::DestroyFixtures() {
    for (b2Fixture* fixture : fixtures) {
        fixture->GetBody()->DestroyFixture(fixture);
    }
    fixtures.clear();
}

} // namespace Engine
