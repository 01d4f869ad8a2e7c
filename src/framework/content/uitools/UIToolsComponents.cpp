/*
 * Hands the UI tool components to `ComponentTypes` by class, in one call that takes no input and
 * keeps no state here. The lists are written by hand, so a new component has to be added to one of
 * them as well as included above.
 */
#include "framework/content/uitools/UIToolsComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/content/uitools/ButtonAnimator.h"
#include "framework/content/uitools/ButtonGroup.h"
#include "framework/content/uitools/ContentSizeFitterMax.h"
#include "framework/content/uitools/HerpElement.h"
#include "framework/content/uitools/MultiImageButton.h"
#include "framework/content/uitools/OptimizedCanvasScaler.h"
#include "framework/content/uitools/OverlayCanvas.h"
#include "framework/content/uitools/PointerClickBlocker.h"
#include "framework/content/uitools/PointerEventsHandler.h"
#include "framework/content/uitools/PointerRaycastReceiver.h"
#include "framework/content/uitools/ProgressBar.h"
#include "framework/content/uitools/ScreenSpaceCanvas.h"
#include "framework/content/uitools/SharedEventSystem.h"
#include "framework/content/uitools/SharedInputModule.h"
#include "framework/content/uitools/UIGraphicRaycaster.h"
#include "framework/content/uitools/UIPulsing.h"

namespace Zeph {

void RegisterUIToolsComponents() {
    ComponentTypes::Register<OverlayCanvas, ScreenSpaceCanvas, OptimizedCanvasScaler, ContentSizeFitterMax>();
    // `UIRaycastReceiver` has no include of its own here; its declaration arrives through one of
    // the other headers, so trimming those can break this line.
    ComponentTypes::Register<SharedEventSystem, SharedInputModule, UIGraphicRaycaster, UIRaycastReceiver>();
    ComponentTypes::Register<PointerClickBlocker, PointerEventsHandler, PointerRaycastReceiver>();
    ComponentTypes::Register<ButtonAnimator, ButtonGroup, MultiImageButton>();
    ComponentTypes::Register<HerpElement, UIPulsing, ProgressBar>();
}

} // namespace Zeph
