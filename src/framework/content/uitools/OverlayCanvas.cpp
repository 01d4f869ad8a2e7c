/*
 * Keeps a list of overlay canvases on the singleton and searches it before making another. Get
 * hands back a live canvas only if all five parts of the request match, and otherwise has Add make
 * one. Update runs the scalers again after the screen changes size.
 */
#include "framework/content/uitools/OverlayCanvas.h"

#include "engine/platform/Screen.h"
#include "framework/content/uitools/OptimizedCanvasScaler.h"

namespace Zeph {

void OverlayCanvas::Describe(Fields<OverlayCanvas>& fields) {
    fields.Inherit<ZephSingleton>();
    fields.Add("CanvasTemplate", &OverlayCanvas::CanvasTemplate);
}

Canvas& OverlayCanvas::Get(int layer, bool isWidthMatch, bool useRaycaster, int width, int height) {
    OverlayCanvas& self = *Instance();
    for (const CanvasElement& element : self.canvases) {
        if (element.Canvas && element.Canvas->SortingOrder == layer && element.IsWidthMatch == isWidthMatch &&
            element.UseRaycaster == useRaycaster && element.Width == width && element.Height == height) {
            return *element.Canvas;
        }
    }
    return self.Add({nullptr, isWidthMatch, useRaycaster, width, height}, layer, RenderMode::ScreenSpaceOverlay,
                    self.GetTransform());
}

Canvas& OverlayCanvas::DefaultCanvas() {
    Ref<Canvas>& canvas = Instance()->defaultCanvas;
    // The same canvas that Get(0, true, true) gives at the default size; it is asked for again
    // once the kept one is gone.
    if (!canvas) canvas = Get(0, true, true);
    return *canvas;
}

void OverlayCanvas::OnSingletonInitComplete() {
    ZephSingleton::OnSingletonInitComplete();
    Prepare();
    // Taken here so that the first Update does not see a change where there was none.
    screenSize = Screen::Size();
}

void OverlayCanvas::Update() {
    // The scalers do not watch the screen, and a window, unlike a phone, can be resized.
    if (std::exchange(screenSize, Screen::Size()) == Screen::Size()) return;
    for (const CanvasElement& element : canvases) {
        if (element.Canvas) element.Canvas->GetComponent<OptimizedCanvasScaler>()->Handle();
    }
}

} // namespace Zeph
