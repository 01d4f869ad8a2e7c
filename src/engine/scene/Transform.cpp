/*
 * Stores each pose relative to the parent and works out world values from it. Every change of pose
 * or parent goes through Invalidate, which marks the matrices of the whole subtree as stale;
 * LocalToWorld rebuilds one when it is next asked for. The parent is stored here, but the order of
 * children lives in the lists of SceneObject, so moves go through its methods.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Prefetch.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// With (6, 4, 2) divided by (2, 0, 1) this gives (3, 0, 2), where plain division would put an
// infinity into the pose.
Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    }
    return value;
}

} // namespace

void Transform::Describe(Fields<Transform>& fields) {
    // A field written through its description bypasses the setters below, so each one names
    // Invalidate itself.
    fields.Add("position", &Transform::localPosition).OnChange(&Transform::Invalidate);
    fields.Add("rotation", &Transform::localRotation).OnChange(&Transform::Invalidate);
    fields.Add("scale", &Transform::localScale).OnChange(&Transform::Invalidate);
}

void Transform::SetLocalPosition(Vector3 position) {
    // The exchange returns the old value, so setting the same one again spares the walk through
    // the subtree.
    if (std::exchange(localPosition, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(localRotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale, scale) != scale) Invalidate();
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Transform::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vector3 position) {
    // Under an unturned parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) becomes
    // the local position (2, 0, 0).
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // The conjugate undoes a rotation only while the quaternion has unit length.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

const Matrix4& Transform::LocalToWorld() const {
    if (isMatrixStale) {
        localToWorld = Compose(localPosition, localRotation, localScale);
        // The parent's matrix goes on the left, and asking for it first refreshes any stale
        // ancestor.
        if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
        isMatrixStale = false;
    }
    return localToWorld;
}

// Undoes the ancestors from the root down, and at each level the position, then the rotation, then
// the scale. No matrix is inverted, so a scale of 0 does no harm.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    // A loop in the hierarchy would make every walk up or down it endless. IsChildOf also covers
    // the transform itself.
    if (newParent && newParent->IsChildOf(*this)) throw std::invalid_argument("An object cannot be its own ancestor.");

    // The world pose must be read before the move, which changes the parent that it is derived
    // from.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    SceneObject& object = GetSceneObject();
    object.MoveTo((newParent ? newParent->GetSceneObject() : object).GetScene(), newParent);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of world scale 3 becomes a local scale of 2.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    // Comes last, so that hooks see the new parent together with the final pose.
    object.AnnounceMove();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

int Transform::ChildCount() const {
    return static_cast<int>(GetSceneObject().children.size());
}

Transform& Transform::Child(int index) const {
    // Throws for an index out of range. A negative one converts to a huge unsigned value and
    // throws too.
    return GetSceneObject().children.at(index)->GetTransform();
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : GetSceneObject().children) {
        if (child->Name != path.substr(0, slash)) continue;
        // Follows the first child of that name only: for "Panel/Title", a second Panel is not
        // tried if the first has no Title.
        return slash == path.npos ? &child->GetTransform() : child->GetTransform().Find(path.substr(slash + 1));
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(GetSceneObject().PlaceAmongSiblings() - GetSceneObject().SiblingList().begin());
}

void Transform::SetSiblingIndex(int index) {
    SceneObject::List& siblings = GetSceneObject().SiblingList();
    std::unique_ptr<SceneObject> self = GetSceneObject().Detach();
    // The index counts without the object itself, which has just been taken out. Moving A to 2 in
    // A, B, C, D gives B, C, A, D, and anything from 3 up puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

// Goes down even where the matrix is already stale, so watching components hear of each change.
void Transform::Invalidate() {
    isMatrixStale = true;
    if (isWatched) {
        for (const auto& component : GetSceneObject().components) {
            if (component->watchesTransform) component->OnTransformChanged();
        }
    }
    // A rig's bones lie apart: ask for all of them before going down into the first.
    PrefetchEach(GetSceneObject().children);
    for (const auto& child : GetSceneObject().children) {
        child->GetTransform().Invalidate();
    }
}

} // namespace Engine
