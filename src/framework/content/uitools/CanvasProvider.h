#pragma once

#include "engine/ui/Canvas.h"
#include "framework/Zeph.h"

namespace Zeph {

/// A canvas that was handed out, and what was asked for.
struct CanvasElement {
    Ref<Engine::Canvas> Canvas;
    bool IsWidthMatch = false;
    bool UseRaycaster = false;
    int Width = 0;
    int Height = 0;
};

/// What the two singletons that hand out canvases have in common.
class CanvasProvider {
public:
    static constexpr int DEFAULT_WIDTH = 1366;
    static constexpr int DEFAULT_HEIGHT = 768;

    /// Copied for every canvas that is asked for.
    Ref<Canvas> CanvasTemplate;

protected:
    /// Sees to an event system, and puts the template out of sight.
    void Prepare();
    /// Makes the canvas that the element asks for, and lists it.
    Canvas& Add(CanvasElement element, int layer, RenderMode mode, Transform& parent);

    std::vector<CanvasElement> canvases;
    Ref<Canvas> defaultCanvas;
};

} // namespace Zeph
