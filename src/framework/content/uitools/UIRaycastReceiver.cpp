/*
 * Moves a receiver from one canvas's list to another's, so that a new registration follows the
 * removal of the old one.
 */
#include "framework/content/uitools/UIRaycastReceiver.h"

#include "framework/content/uitools/UIGraphicRegistry.h"

namespace Zeph {

void UIRaycastReceiver::OnCanvasHierarchyChanged() {
    // Enabling looks the canvas up again.
    if (IsActiveAndEnabled()) CacheCanvas();
}

void UIRaycastReceiver::RegisterWith(Canvas* newCanvas) {
    if (m_Canvas == newCanvas) return;
    UIGraphicRegistry::UnregisterGraphicForCanvas(m_Canvas.Get(), this);
    m_Canvas = newCanvas;
    UIGraphicRegistry::RegisterGraphicForCanvas(newCanvas, this);
}

} // namespace Zeph
