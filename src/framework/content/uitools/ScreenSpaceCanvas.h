#pragma once

#include "framework/content/uitools/CanvasProvider.h"
#include "framework/runtime/behaviours/ZephSingleton.h"

namespace Zeph {

/// Hands out the scene's camera-space canvases, one for each sorting order and matched axis.
class ScreenSpaceCanvas final : public ZephSingleton<ScreenSpaceCanvas>, public CanvasProvider {
public:
    static constexpr std::string_view TypeName = "ScreenSpaceCanvas";
    static constexpr ZephSingletonAttribute Singleton{.LoadFromTemplate = true,
                                                      .TemplateName = "Canvases/ScreenSpaceCanvas"};
    static void Describe(Fields<ScreenSpaceCanvas>& fields);

    /// The raycaster and the reference size count only when the canvas has to be made.
    static Canvas& Get(int layer, bool isWidthMatch, bool useRaycaster, int width = DEFAULT_WIDTH,
                       int height = DEFAULT_HEIGHT);
    static Canvas& DefaultCanvas();

    void OnSingletonInitComplete() override;
};

} // namespace Zeph
