#pragma once

#include "engine/ui/events/Handlers.h"

/// Sends UI events to the enabled components of objects. A null target is allowed everywhere.
namespace Engine::ExecuteEvents {

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? component.As<Handler>() : nullptr;
}

/// The first object with such a handler, from the target upwards.
template <class Handler>
Ref<SceneObject> GetEventHandler(const Ref<SceneObject>& target) {
    for (const Transform* at = target ? &target->GetTransform() : nullptr; at; at = at->Parent()) {
        for (const auto& component : at->GetSceneObject().Components()) {
            if (AsHandler<Handler>(*component)) return at->GetSceneObject();
        }
    }
    return nullptr;
}

/// Calls the target's own handlers and logs what they throw. True when one of them answered true.
template <class Handler, class Result, class... Parameters, class... Arguments>
bool Execute(const Ref<SceneObject>& target, Result (Handler::*event)(Parameters...), Arguments&&... arguments) {
    bool isUsed = false;
    if (!target) return isUsed;
    target->ForEachComponent<Component>([&](Component& component) {
        Handler* const handler = AsHandler<Handler>(component);
        if (!handler) return;
        Guarded([&] {
            if constexpr (std::is_void_v<Result>) {
                (handler->*event)(arguments...);
            } else {
                isUsed |= (handler->*event)(arguments...);
            }
        });
    });
    return isUsed;
}

/// Sends the event to the first object that handles it, from the target upwards, and returns that object.
template <class Handler>
Ref<SceneObject> ExecuteHierarchy(const Ref<SceneObject>& target, void (Handler::*event)(PointerEventData&),
                                  PointerEventData& pointer) {
    const Ref<SceneObject> receiver = GetEventHandler<Handler>(target);
    Execute(receiver, event, pointer);
    return receiver;
}

} // namespace Engine::ExecuteEvents
