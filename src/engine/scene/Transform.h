#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Where an object is, and its place in the hierarchy. Every scene object has one as its first component.
class Transform final : public Component {
public:
    static constexpr std::string_view TypeName = "Transform";
    static void Describe(Fields<Transform>& fields);

    // Relative to the parent.

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    Vector3 LocalEulerAngles() const { return Engine::EulerAngles(localRotation); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }

    // In the world.

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    /// The product of the scales from the root down, which is exact unless a parent is both stretched and turned.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The hierarchy.

    Transform* Parent() const { return parent; }
    /// Becomes the last child, in the parent's scene. Null makes it a root of its scene.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const;
    Transform& Child(int index) const;
    /// The descendant at a path of names such as "Panel/Title", or null.
    Transform* Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class Component;
    friend class SceneObject;

    void Invalidate();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    Transform* parent = nullptr;
    mutable Matrix4 localToWorld;
    mutable bool isMatrixStale = true;
    bool isWatched = false;
};

} // namespace Engine
