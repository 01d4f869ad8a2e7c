/*
 * Fills the layer cache and the event stores on first use.
 */
#include "framework/runtime/behaviours/ZephBehaviour.h"

#include "framework/runtime/behaviours/ZephEvent.h"

namespace Zeph {

int ZephBehaviour::cachedLayer() {
    // A later change of the object's layer is not seen here.
    if (!layer) layer = cachedSceneObject().Layer;
    return *layer;
}

void ZephBehaviour::EnsureEvents() {
    // Emplacing again would drop the events already subscribed.
    if (!EventPool) EventPool.emplace();
    if (!PermanentEvents) PermanentEvents.emplace();
}

void ZephBehaviour::SubscribeEvent(const std::string& name, std::shared_ptr<ZephEvent> current, bool isPermanent) {
    EnsureEvents();
    (isPermanent ? *PermanentEvents : *EventPool)[name].push_back(std::move(current));
}

void ZephBehaviour::InvokeIfExists(const std::string& name) {
    EnsureEvents();
    for (const EventMap* events : {&*EventPool, &*PermanentEvents}) {
        // A lookup with `[]` would add an empty entry for each unknown name.
        const auto found = events->find(name);
        if (found == events->end()) continue;
        for (const auto& event : found->second) {
            ZephEventHandler::Invoke(*event);
        }
    }
}

} // namespace Zeph
