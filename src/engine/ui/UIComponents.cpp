/*
 * Makes the UI's component types known to `ComponentTypes`, in four calls grouped by use: the
 * basics, interaction, layout groups and size control. Bases with pure virtual methods, such as
 * `BaseRaycaster` and `InputModule`, are not listed, since no object of them can be created.
 */
#include "engine/ui/UIComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

void RegisterUIComponents() {
    ComponentTypes::Register<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask, Image, Text>();
    ComponentTypes::Register<EventSystem, Button, Slider, ScrollRect>();
    ComponentTypes::Register<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    ComponentTypes::Register<LayoutElement, ContentSizeFitter>();
}

} // namespace Engine
