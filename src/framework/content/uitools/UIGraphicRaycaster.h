#pragma once

#include "engine/ui/events/BaseRaycaster.h"
#include "framework/content/uitools/UIRaycastReceiver.h"
#include "framework/runtime/collections/BufferedList.h"

namespace Zeph {

/// Finds what a pointer hits on the canvas beside it, testing only the graphics that have a `UIRaycastReceiver`.
class UIGraphicRaycaster final : public BaseRaycaster {
public:
    static constexpr std::string_view TypeName = "UIGraphicRaycaster";
    static void Describe(Fields<UIGraphicRaycaster>& fields);

    /// Appends the canvas's receivers under a screen point, the front-most first. The camera may be null.
    static void Raycast(const Canvas& canvas, const Camera* eventCamera, Vector2 pointerPosition,
                        BufferedList<UIRaycastReceiver*>& results);

    void Raycast(Vector2 position, std::vector<RaycastResult>& results) override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;

    Canvas* canvas() const { return GetComponent<Canvas>(); }
    /// The camera through which the canvas is seen; null when its world is the screen.
    Camera* eventCamera() const;

    /// Skips what faces away from the viewer.
    bool ignoreReversedGraphics = true;

private:
    bool IsOverlay() const { return canvas() && canvas()->Mode == RenderMode::ScreenSpaceOverlay; }

    BufferedList<UIRaycastReceiver*> m_RaycastResults;
};

} // namespace Zeph
