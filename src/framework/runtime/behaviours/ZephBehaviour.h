#pragma once

#include "framework/runtime/behaviours/BaseBehaviour.h"

#include <map>
#include <optional>

namespace Engine {
class Animation;
class PhysicsBody2D;
class PhysicsBody3D;
class RectTransform;
} // namespace Engine

namespace Zeph {

struct ZephEvent;

/// A behaviour that looks its neighbours up once and keeps a store of named events.
class ZephBehaviour : public BaseBehaviour {
public:
    using EventMap = std::map<std::string, std::vector<std::shared_ptr<ZephEvent>>>;

    // Each is looked up on its first read and never again, even when it was missing.
    template <class T = Animation>
    Ref<T> cachedAnimation() {
        return Cached<T>(animation);
    }
    template <class T = PhysicsBody2D>
    Ref<T> cachedPhysicsBody2D() {
        return Cached<T>(physicsBody2D);
    }
    template <class T = PhysicsBody3D>
    Ref<T> cachedPhysicsBody3D() {
        return Cached<T>(physicsBody3D);
    }
    template <class T = RectTransform>
    Ref<T> cachedRectTransform() {
        return Cached<T>(rectTransform);
    }
    int cachedLayer();

    void EnsureEvents();
    void SubscribeEvent(const std::string& name, std::shared_ptr<ZephEvent> current, bool isPermanent = false);
    /// Hands the temporary events of that name, then the permanent ones, to `ZephEventHandler`.
    void InvokeIfExists(const std::string& name);

    std::optional<EventMap> EventPool;
    std::optional<EventMap> PermanentEvents;

private:
    using Slot = std::optional<Ref<Component>>;

    // A template, so that only a behaviour that asks for a neighbour needs that neighbour's header.
    template <class T>
    Ref<T> Cached(Slot& slot) {
        if (!slot) slot = Ref<T>(GetComponent<T>());
        return static_cast<T*>(slot->Get());
    }

    Slot animation, physicsBody2D, physicsBody3D, rectTransform;
    std::optional<int> layer;
};

} // namespace Zeph
