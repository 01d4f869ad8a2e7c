#pragma once

#include "framework/content/uitools/UIRaycastReceiver.h"
#include "framework/runtime/collections/BufferedList.h"

/// The enabled raycast receivers of each canvas, in the order they were enabled. A null canvas has none.
namespace Zeph::UIGraphicRegistry {

void RegisterGraphicForCanvas(const Canvas* c, UIRaycastReceiver* receiver);
void UnregisterGraphicForCanvas(const Canvas* c, UIRaycastReceiver* graphic);
const BufferedList<UIRaycastReceiver*>& GetGraphicsForCanvas(const Canvas* canvas);

} // namespace Zeph::UIGraphicRegistry
