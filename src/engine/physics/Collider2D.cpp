/*
 * Links a collider component to its counterpart in the physics world, `placed`, and passes on
 * changes of shape, transform and parent. The derived shapes supply their geometry through
 * AppendPieces, which Pieces calls with a mapping into the space that is wanted.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/box2d/PhysicsWorld.h"
#include "engine/physics/box2d/PlacedCollider.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct SharedPieces : std::vector<ConvexPiece> {};

} // namespace

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Add("isTrigger", &Collider2D::trigger);
    fields.Add("offset", &Collider2D::offset).OnChange(&Collider2D::NoteShapeChanged);
}

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::SetTrigger(bool value) {
    trigger = value;
    NoteShapeChanged();
}

int Collider2D::Layer() const {
    return GetSceneObject().Layer;
}

// Only the nearest body is considered: if it is not simulated, the answer is null, even with
// another body further up.
Ref<PhysicsBody2D> Collider2D::AttachedBody() const {
    const Ref<PhysicsBody2D> body = GetSceneObject().GetComponentInParent<PhysicsBody2D>();
    return body && body->simulated ? body : nullptr;
}

Bounds Collider2D::WorldBounds() const {
    const std::span<const ConvexPiece> pieces = Pieces(GetTransform().LocalToWorld());
    const Vector3 position = GetTransform().Position();
    if (pieces.empty()) return Bounds::FromCorners(position, position);

    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const ConvexPiece& piece : pieces) {
        for (const Vector2& corner : piece.Core()) {
            // The radius widens the box round each core point: a circle of radius 0.5 at (2, 3)
            // spans (1.5, 2.5) to (2.5, 3.5).
            min = glm::min(min, corner - piece.Radius);
            max = glm::max(max, corner + piece.Radius);
        }
    }
    return Bounds::FromCorners({min, position.z}, {max, position.z});
}

void Collider2D::NoteShapeChanged() {
    if (placed) placed->NoteShapeChanged();
}

// `placed` is made on the first enabling and kept through later disabling, so the methods that use
// it test for null.
void Collider2D::OnEnable() {
    WatchTransform();
    if (!placed) placed = std::make_unique<PlacedCollider>(*this);
    placed->NoteShapeChanged();
}

void Collider2D::OnDisable() {
    if (placed) placed->Remove();
    PhysicsWorld::Get().Touches.EndAllOf(*this);
}

void Collider2D::OnParentChanged() {
    Reattach();
}

void Collider2D::OnTransformChanged() {
    if (placed) placed->NoteTransformChanged();
}

void Collider2D::Reattach() {
    if (!placed) return;
    placed->Remove();
    placed->NoteShapeChanged();
}

SimulatedBody* Collider2D::FindBody() const {
    const Ref<PhysicsBody2D> body = AttachedBody();
    return body ? body->simulated.get() : nullptr;
}

// The matrix's first two columns are the mapped axes, scale included; the 1 in the vector lets its
// translation move the offset. The list is shared, so a call on another collider overwrites it
// too.
std::span<const ConvexPiece> Collider2D::Pieces(const Matrix4& toSpace) const {
    SharedPieces& pieces = Lasting<SharedPieces>();
    pieces.clear();
    AppendPieces({Vector2(toSpace * Vector4(offset, 0, 1)), Vector2(toSpace[0]), Vector2(toSpace[1])}, pieces);
    return pieces;
}

} // namespace Engine
