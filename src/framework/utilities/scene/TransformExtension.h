#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Zeph.h"
#include "framework/utilities/collections/Sequence.h"

/// Walking, searching, emptying and shaking the hierarchy.
namespace Zeph::TransformExtension {

/// The transform and all below it, each parent before its children.
Sequence<Ref<Transform>> IterateTransformRecursive(Ref<Transform> transform);

/// Finds the child of that name or path; with a component type, that child's component.
template <class T>
bool TryGetChild(const Transform& go, std::string_view childName, Ref<T>& child) {
    const Transform* found = go.Find(childName);
    child = found ? found->GetComponent<T>() : nullptr;
    return static_cast<bool>(child);
}

/// The same at any depth.
template <class T>
bool TryGetChildRecursive(const Transform& go, std::string_view childName, Ref<T>& child) {
    if (TryGetChild(go, childName, child)) return true;
    for (int i = 0; i < go.ChildCount(); ++i) {
        if (TryGetChildRecursive(go.Child(i), childName, child)) return true;
    }
    return false;
}

/// Destroys the children at the end of the frame, the last one first.
void DestroyAllChildren(Transform& transform, const std::function<bool(Transform&)>& predicate);

/// A template, so that a predicate never turns into the flag, which only an editor heeds.
template <std::same_as<bool> Flag = bool>
void DestroyAllChildren(Transform& transform, [[maybe_unused]] Flag allowDestroyingAssets = false) {
    DestroyAllChildren(transform, [](Transform&) { return true; });
}

/// Destroys the children at once.
void DestroyAllChildrenOnValidate(Transform& transform);

/// Jerks the transform about, less and less far, for that much real time, and leaves it where it was but at z 0.
/// Each jerk takes ampDuration seconds for each unit of its length.
Routine Shake(Ref<Transform> trans, float time, float ampx, float ampy, float ampDuration,
              std::function<void()> onComplete = {});

/// "arm/hand". The path starts at the root when the parent is not an ancestor.
std::string GetRelativePath(const Transform* aParent, const Transform& aChild);
std::string GetHierarchyPath(const Transform& aChild);

} // namespace Zeph::TransformExtension
