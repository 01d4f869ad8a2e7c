/*
 * Maps each canvas to the receivers registered for it, in one shared registry; a null canvas is
 * ignored when registering and unregistering.
 */
#include "framework/content/uitools/UIGraphicRegistry.h"

namespace Zeph::UIGraphicRegistry {
namespace {

struct Registry {
    std::map<const Canvas*, BufferedList<UIRaycastReceiver*>> Receivers;
    BufferedList<UIRaycastReceiver*> EmptyList;
};

} // namespace

void RegisterGraphicForCanvas(const Canvas* c, UIRaycastReceiver* receiver) {
    if (c) Lasting<Registry>().Receivers[c].Add(receiver);
}

void UnregisterGraphicForCanvas(const Canvas* c, UIRaycastReceiver* graphic) {
    if (c) Lasting<Registry>().Receivers[c].Remove(graphic);
}

const BufferedList<UIRaycastReceiver*>& GetGraphicsForCanvas(const Canvas* canvas) {
    const Registry& registry = Lasting<Registry>();
    const auto found = registry.Receivers.find(canvas);
    // The shared empty list lets an unknown or null canvas give a reference without adding an
    // entry.
    return found == registry.Receivers.end() ? registry.EmptyList : found->second;
}

} // namespace Zeph::UIGraphicRegistry
