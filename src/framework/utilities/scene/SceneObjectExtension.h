#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Zeph.h"

/// The searches that a scene object does not offer itself. All go depth first, a parent before its children, and answer
/// null when they find nothing.
namespace Zeph::Extensions::SceneObjectExtension {

/// Null for a root.
SceneObject* ParentOf(const SceneObject& object);
SceneObject& GetRootSceneObject(const SceneObject& object);

/// The count, plus 2 for every ancestor: the indent of the object in a printed tree.
int Depth(const SceneObject& object, int count = 0);

/// Calls the action with the transform and all below it.
void ForEach(Transform& transform, const std::function<void(Transform&)>& action);
void SetLayerRecursively(Ref<SceneObject> object, int newLayer);

/// The transform itself counts.
Transform* GetFirstChildByNameRecursive(Transform& transform, std::string_view childName);

/// The nearest ancestor with a component of this type, or of one that inherits its description.
SceneObject* FindParentOfType(const SceneObject& object, const TypeInfo& type);

/// The object itself if it has such a component; otherwise that ancestor's child on the way down to it.
SceneObject* FindSceneObjectParentOfType(SceneObject& object, const TypeInfo& type);

/// The object or nearest ancestor whose name holds the text. Throws std::runtime_error when there is none.
SceneObject& FindParentWithName(SceneObject& object, std::string_view name);

/// Destroys the component if it still exists.
void TryDestroyComponent(const SceneObject& object, Ref<Component> component);

template <class T>
void TryDestroyComponent(const SceneObject& object) {
    TryDestroyComponent(object, object.GetComponent<T>());
}

/// Throws NullReferenceError for a root.
template <class T>
T& AddComponentInParent(const Transform& transform) {
    return Ref<SceneObject>(ParentOf(transform.GetSceneObject()))->AddComponent<T>();
}

/// The object's T, which is added if need be. A component that is offered instead is taken if it is a T, and otherwise
/// destroyed and replaced by a new one.
template <class T>
T& CastOrGetOrAddComponent(SceneObject& object, Ref<Component> checkObject = nullptr) {
    if (T* existing = checkObject ? checkObject.As<T>().Get() : object.GetComponent<T>()) return *existing;
    TryDestroyComponent(object, checkObject);
    return object.AddComponent<T>();
}

template <class T>
T* GetInterface(const SceneObject& object) {
    return object.GetComponent<T>();
}

template <class T>
T* GetComponentInParentOrSelf(Ref<SceneObject> object) {
    return object ? object->GetComponentInParent<T>() : nullptr;
}

template <class T>
T* GetInterfaceInParentOrSelf(Ref<SceneObject> object) {
    return GetComponentInParentOrSelf<T>(object);
}

/// The object itself does not count.
template <class T>
T* GetComponentInParents(const SceneObject& object) {
    return GetComponentInParentOrSelf<T>(ParentOf(object));
}

template <class T>
std::vector<T*> GetComponentsInImmmediateChildren(const SceneObject& object, bool includeInactive) {
    std::vector<T*> found;
    for (const auto& child : object.Children()) {
        if (!includeInactive && !child->IsActiveInHierarchy()) continue;
        child->template ForEachComponent<T>([&found](T& component) { found.push_back(&component); });
    }
    return found;
}

template <class T>
T* GetComponentInImmmediateChildren(const SceneObject& object, bool includeInactive) {
    const std::vector<T*> found = GetComponentsInImmmediateChildren<T>(object, includeInactive);
    return found.empty() ? nullptr : found.front();
}

/// Leaves out the first T of the component's own object, but not a second.
template <class T>
std::vector<T*> GetComponentsInChildrenWithoutSelf(const Component& component, bool includeInactive) {
    std::vector<T*> found = component.GetSceneObject().GetComponentsInChildren<T>(includeInactive);
    std::erase(found, component.GetComponent<T>());
    return found;
}

/// The first T of each object here and below, active or not.
template <class T>
std::vector<T*> FindComponentsInTemplate(Transform& transform) {
    std::vector<T*> found;
    ForEach(transform, [&found](Transform& each) {
        if (T* component = each.GetComponent<T>()) found.push_back(component);
    });
    return found;
}

} // namespace Zeph::Extensions::SceneObjectExtension
