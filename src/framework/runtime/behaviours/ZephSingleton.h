#pragma once

#include "engine/base/Lasting.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "framework/runtime/behaviours/ZephBehaviour.h"

namespace Zeph {

/// A component that the scene flow makes the instance of its class before the scene is announced.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void PreWarm() = 0;
};

/// How a singleton comes to be. A class chooses with its own `static constexpr ZephSingletonAttribute Singleton`.
struct ZephSingletonAttribute {
    bool DontCreateNew = false;
    bool DontDestroyOnLoad = false;
    bool LoadFromTemplate = false;
    /// Empty means the class's `TypeName`.
    std::string_view TemplateName = {};
};

/// What the singleton behaviours of all classes have in common.
class ZephSingletonBehaviour : public ZephBehaviour {
public:
    static constexpr ZephSingletonAttribute Singleton{};

    /// Runs when the object has woken as the instance.
    virtual void OnSingletonInitComplete() {}
};

/// The one behaviour of its class: found in the loaded scenes, loaded from a template, or created.
template <class T>
class ZephSingleton : public ZephSingletonBehaviour, public ISingleton {
public:
    static void Describe(Fields<ZephSingleton>& fields) {
        fields.Add("InactiveOnStart", &ZephSingleton::InactiveOnStart);
    }

    /// Null only when there is none and the class forbids making one.
    static Ref<T> Instance() {
        if (!instance) Resolve();
        return instance;
    }

    static bool Initialized() { return static_cast<bool>(instance); }
    static void Init() { Instance(); }
    void InitEditor() { Instance(); }

    void SetActive(bool active) {
        Instance()->cachedSceneObject().SetActive(active);
        Statics().Disposed = !active;
    }

    void ZephAwake() override {
        ZephSingleton::PreWarm();
        if (instance) instance->OnSingletonInitComplete();
    }

    void PreWarm() override { instance = dynamic_cast<T*>(this); }

    // Subclasses override the Handle hooks, and call these first.
    virtual void HandleStart() {
        if (InactiveOnStart) SetActive(false);
    }
    virtual void HandleApplicationQuit() { Statics().Disposed = true; }
    virtual void HandleApplicationPause(bool paused) { Statics().Disposed = paused; }
    void HandleDestroy() override {
        instance = nullptr;
        Statics().Disposed = true;
    }

    void Start() final { HandleStart(); }
    void OnApplicationQuit() final { HandleApplicationQuit(); }
    void OnApplicationPause(bool paused) final { HandleApplicationPause(paused); }

    bool InactiveOnStart = false;
    /// What the class keeps for the process, made again from nothing between tests.
    struct Static {
        bool Disposed = false;
    };
    static Static& Statics() { return Engine::Lasting<Static>(); }

private:
    static void Resolve() {
        constexpr ZephSingletonAttribute options = T::Singleton;
        for (T* found : Scenes::FindComponents<T>()) {
            if (instance) {
                Destroy(found->cachedSceneObject());
            } else {
                instance = found;
            }
        }
        if (!instance && options.LoadFromTemplate) {
            const std::string_view path = options.TemplateName.empty() ? T::TypeName : options.TemplateName;
            instance = Instantiate(Templates::Get(path)).template GetComponent<T>();
        } else if (!instance && !options.DontCreateNew) {
            instance = SceneObject::Create(std::string(T::TypeName)).template AddComponent<T>();
        }
        if (instance && options.DontDestroyOnLoad) Scenes::DontDestroyOnLoad(instance->cachedSceneObject());
    }

    static inline Ref<T> instance;
};

} // namespace Zeph
