/*
 * Looks up a camera-space canvas by sorting order and matched axis in the singleton's list, and
 * has Add make one when none fits. Destroyed canvases are dropped from the list at each lookup.
 */
#include "framework/content/uitools/ScreenSpaceCanvas.h"

namespace Zeph {
namespace {

constexpr int DefaultLayer = 1000;

} // namespace

void ScreenSpaceCanvas::Describe(Fields<ScreenSpaceCanvas>& fields) {
    fields.Inherit<ZephSingleton>();
    fields.Add("CanvasTemplate", &ScreenSpaceCanvas::CanvasTemplate);
}

Canvas& ScreenSpaceCanvas::Get(int layer, bool isWidthMatch, bool useRaycaster, int width, int height) {
    ScreenSpaceCanvas& self = *Instance();
    // Has to come first, because the loop below reads SortingOrder without a check for null.
    std::erase_if(self.canvases, [](const CanvasElement& element) { return !element.Canvas; });
    for (const CanvasElement& element : self.canvases) {
        // After Get(5, true, false), a call of Get(5, true, true) returns that same canvas.
        if (element.Canvas->SortingOrder == layer && element.IsWidthMatch == isWidthMatch) return *element.Canvas;
    }
    return self.Add({nullptr, isWidthMatch, useRaycaster, width, height}, layer, RenderMode::ScreenSpaceCamera,
                    self.GetTransform());
}

Canvas& ScreenSpaceCanvas::DefaultCanvas() {
    Ref<Canvas>& canvas = Instance()->defaultCanvas;
    if (!canvas) canvas = Get(DefaultLayer, true, true);
    return *canvas;
}

void ScreenSpaceCanvas::OnSingletonInitComplete() {
    ZephSingleton::OnSingletonInitComplete();
    Prepare();
}

} // namespace Zeph
