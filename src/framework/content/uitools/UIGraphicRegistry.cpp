#include "framework/content/uitools/UIGraphicRegistry.h"

namespace Zeph::UIGraphicRegistry {
namespace {

struct Registry {
    std::map<const Canvas*, BufferedList<UIRaycastReceiver*>> s_Receivers;
    BufferedList<UIRaycastReceiver*> s_EmptyList;
};

} // namespace

void RegisterGraphicForCanvas(const Canvas* c, UIRaycastReceiver* receiver) {
    if (c) Lasting<Registry>().s_Receivers[c].Add(receiver);
}

void UnregisterGraphicForCanvas(const Canvas* c, UIRaycastReceiver* graphic) {
    if (c) Lasting<Registry>().s_Receivers[c].Remove(graphic);
}

const BufferedList<UIRaycastReceiver*>& GetGraphicsForCanvas(const Canvas* canvas) {
    const Registry& registry = Lasting<Registry>();
    const auto found = registry.s_Receivers.find(canvas);
    return found == registry.s_Receivers.end() ? registry.s_EmptyList : found->second;
}

} // namespace Zeph::UIGraphicRegistry
