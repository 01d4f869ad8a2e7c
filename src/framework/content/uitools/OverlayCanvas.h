#pragma once

#include "framework/content/uitools/CanvasProvider.h"
#include "framework/runtime/behaviours/ZephSingleton.h"

namespace Zeph {

/// Hands out the scene's screen-overlay canvases, one for each different request. They die with the scene.
class OverlayCanvas final : public ZephSingleton<OverlayCanvas>, public CanvasProvider {
public:
    static constexpr std::string_view TypeName = "OverlayCanvas";
    static constexpr ZephSingletonAttribute Singleton{.LoadFromTemplate = true,
                                                      .TemplateName = "Canvases/OverlayCanvas"};
    static void Describe(Fields<OverlayCanvas>& fields);

    /// The canvas of that sorting order whose reference size fills the screen's width or height.
    static Canvas& Get(int layer, bool isWidthMatch, bool useRaycaster, int width = DEFAULT_WIDTH,
                       int height = DEFAULT_HEIGHT);
    static Canvas& DefaultCanvas();

    void OnSingletonInitComplete() override;

private:
    void Update() override;

    Vector2 screenSize;
};

} // namespace Zeph
