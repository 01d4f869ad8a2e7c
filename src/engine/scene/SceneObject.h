#pragma once

#include "engine/base/Recycler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A named thing in a scene, made of components. Its scene owns it; everyone else holds a Ref.
class SceneObject final : public Referable {
public:
    static constexpr std::string_view TypeName = "SceneObject";
    using List = RecycledVector<std::unique_ptr<SceneObject>>;

    /// A new, active root of the active scene.
    static SceneObject& Create(std::string name);
    static SceneObject& Create(std::string name, Scene& scene, Transform* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Transform& GetTransform() const { return static_cast<Transform&>(*components.front()); }
    Scene& GetScene() const { return *scene; }
    const List& Children() const { return children; }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    bool IsActiveSelf() const { return isActiveSelf; }
    /// True when it and all above it are active.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    /// On an active object the new component is awake and enabled when this returns.
    Component& AddComponent(const ComponentType& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>));
    }

    // In all searches T may be an interface, and an object comes before its children.

    template <class T>
    T* GetComponent() const {
        return GetTransform().GetComponent<T>();
    }
    /// The first of exactly this type, or null.
    Component* GetComponent(const ComponentType& type) const;

    /// Allocates nothing. The visit may add components, and destroy the one that it is given.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (std::size_t i = 0; i < components.size();) {
            Component* const component = components[i].get();
            if (T* found = component->template As<T>()) visit(*found);
            if (i < components.size() && components[i].get() == component) ++i;
        }
    }

    /// The visit must leave the hierarchy as it is.
    template <class T, class Visit>
    void ForEachComponentInChildren(bool includeInactive, Visit&& visit) const {
        if (!includeInactive && !isActiveInHierarchy) return;
        ForEachComponent<T>(visit);
        for (const auto& child : children) {
            child->ForEachComponentInChildren<T>(includeInactive, visit);
        }
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> all;
        ForEachComponent<T>([&all](T& found) { all.push_back(&found); });
        return all;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        ForEachComponentInChildren<T>(includeInactive, [&all](T& found) { all.push_back(&found); });
        return all;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* first = nullptr;
        ForEachComponentInChildren<T>(includeInactive, [&first](T& found) { first = first ? first : &found; });
        return first;
    }

    /// On this object or the nearest above it, active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
            if (T* found = at->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    std::string Name;
    int Layer = 0;
    /// A promise that it never moves, which lets it be batched.
    bool IsStatic = false;

    // For those who build objects apart and bring them into a scene whole.

    /// Changes its scene and parent, keeping its local pose. No hook runs until RunPendingHooks.
    void MoveTo(Scene& newScene, Transform* parent);
    /// Wakes, enables or disables the components here and below, as their objects now require.
    void RunPendingHooks();
    /// Frees what was destroyed in this frame.
    static void FinishDestruction();

private:
    friend class Transform;
    friend void DestroyImmediate(SceneObject& object);
    friend void DestroyImmediate(Component& component);

    SceneObject() = default;

    List& SiblingList() const;
    List::iterator PlaceAmongSiblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Inherit();
    void AnnounceMove();
    void ExpireAll();
    void Dismantle();
    void Dismantle(Component& component);

    /// Calls every component here and below, whatever those calls do to the hierarchy.
    template <class Call>
    void Broadcast(Call call);

    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    List children;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isDying = false;
};

/// Destroys it, and all below it, at the end of the frame.
void Destroy(SceneObject& object);
void Destroy(Component& component);

/// Runs its last hooks and makes Refs to it null at once. Its memory stays until the end of the frame.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

/// A copy of a template or of any other object, as a root of the active scene or with the same local pose under a
/// parent. References inside it point into the copy. If it is active, it is awake and enabled when this returns.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
/// As above, and already at this pose in the world when it wakes.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

/// Copies the component's whole object, and returns the component's counterpart.
Component& InstantiateComponent(const Component& original, Transform* parent = nullptr);
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    return static_cast<T&>(InstantiateComponent(original, parent));
}

} // namespace Engine
