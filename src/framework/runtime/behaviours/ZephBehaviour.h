#pragma once

#include "framework/runtime/behaviours/BaseBehaviour.h"

#include <concepts>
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

    // Each is looked up on its first read and never again, even when it was missing. They are templates only so that
    // none but a behaviour that asks for a neighbour needs that neighbour's header; the type is always the slot's own.
    template <std::same_as<Animation> T = Animation>
    Ref<T> cachedAnimation() {
        return Cached<T>(animation);
    }
    template <std::same_as<PhysicsBody2D> T = PhysicsBody2D>
    Ref<T> cachedPhysicsBody2D() {
        return Cached<T>(physicsBody2D);
    }
    template <std::same_as<PhysicsBody3D> T = PhysicsBody3D>
    Ref<T> cachedPhysicsBody3D() {
        return Cached<T>(physicsBody3D);
    }
    template <std::same_as<RectTransform> T = RectTransform>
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
    template <class T>
    Ref<T> Cached(std::optional<Ref<T>>& slot) {
        if (!slot) slot = GetComponent<T>();
        return *slot;
    }

    std::optional<Ref<Animation>> animation;
    std::optional<Ref<PhysicsBody2D>> physicsBody2D;
    std::optional<Ref<PhysicsBody3D>> physicsBody3D;
    std::optional<Ref<RectTransform>> rectTransform;
    std::optional<int> layer;
};

} // namespace Zeph
