#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/tasks/Scheduler.h"

#include <bitset>

namespace Engine {

class Component;
class SceneObject;
class Transform;

/// How to make and describe one class of component.
struct ComponentType {
    TypeGetter Info;
    std::unique_ptr<Component> (*Create)();
};

template <class T>
inline constexpr ComponentType ComponentTypeOf{&TypeOf<T>,
                                               []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};

/// One aspect of a scene object. The engine calls its hooks, and logs what they throw.
class Component : public virtual Referable {
public:
    static constexpr std::string_view TypeName = "Component";

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& GetSceneObject() const { return *sceneObject; }
    Transform& GetTransform() const { return *transform; }
    /// The name of its object.
    const std::string& Name() const;

    const ComponentType& Type() const { return *type; }
    /// The address that the fields of its type count from.
    void* Record() { return dynamic_cast<void*>(this); }
    const void* Record() const { return dynamic_cast<const void*>(this); }

    /// A dynamic_cast that remembers its answers. For one class of component the answer is always the same: none, or
    /// a T at the same distance from the component. An answer, once found a place, keeps it.
    template <class T>
    T* As() {
        struct Answer {
            const std::type_info* Type = nullptr;
            std::int32_t Offset = 0;
            bool IsFound = false;
        };
        constexpr std::size_t Places = 128, Probes = 8;
        static std::array<Answer, Places> answers{};
        const std::type_info* const actual = &typeid(*this);
        char* const start = reinterpret_cast<char*>(this);
        // Type records lie a few words apart, so their low bits say little.
        std::size_t place = reinterpret_cast<std::uintptr_t>(actual) / alignof(std::max_align_t);
        for (std::size_t probe = 0; probe < Probes; ++probe, ++place) {
            Answer& answer = answers[place % Places];
            if (answer.Type == actual) return answer.IsFound ? reinterpret_cast<T*>(start + answer.Offset) : nullptr;
            if (answer.Type) continue;
            T* const found = dynamic_cast<T*>(this);
            answer = {actual, found ? static_cast<std::int32_t>(reinterpret_cast<char*>(found) - start) : 0,
                      found != nullptr};
            return found;
        }
        return dynamic_cast<T*>(this);
    }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True from just before OnEnable until just before OnDisable.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// The first T on the same object, or null. T may be an interface.
    template <class T>
    T* GetComponent() const {
        for (const std::unique_ptr<Component>& sibling : Siblings()) {
            if (T* found = sibling->template As<T>()) return found;
        }
        return nullptr;
    }

    /// Runs its first step at once. It ends when the object is deactivated; on an inactive object it is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when its object is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, after it was first enabled and before its first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if it has been awake.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Its object, or one above it, has a new parent. Heard by every component that is awake.
    virtual void OnParentChanged() {}
    /// Its object, or one above it, was moved, turned or scaled. Heard after WatchTransform; it must only take note.
    virtual void OnTransformChanged() {}
    void WatchTransform();

private:
    friend class SceneObject;
    friend class Transform;
    friend class ComponentHooks;

    enum FrameHook { StartHook, FixedUpdateHook, UpdateHook, LateUpdateHook, FrameHookCount };

    // A component that does not override one of these leaves that list, and costs nothing a frame.
    virtual void FixedUpdate() { isDoneWith[FixedUpdateHook] = true; }
    virtual void Update() { isDoneWith[UpdateHook] = true; }
    virtual void LateUpdate() { isDoneWith[LateUpdateHook] = true; }

    std::span<const std::unique_ptr<Component>> Siblings() const;
    /// Runs the hooks that a change of the active or the enabled state calls for.
    void Refresh();
    /// Runs the hooks of its destruction.
    void Retire();

    SceneObject* sceneObject = nullptr;
    Transform* transform = nullptr;
    const ComponentType* type = nullptr;
    std::bitset<FrameHookCount> isListedFor;
    std::bitset<FrameHookCount> isDoneWith;
    bool isEnabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool isRetired = false;
    bool hasRoutines = false;
    bool watchesTransform = false;
};

} // namespace Engine
