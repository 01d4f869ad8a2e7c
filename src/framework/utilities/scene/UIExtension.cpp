#include "framework/utilities/scene/UIExtension.h"

#include "engine/ui/CanvasGroup.h"

namespace Zeph {

bool UIExtension::IsCanvasGroupInteractable(const Transform& t) {
    // The engine's controls ask the same question, and it may not call up into the framework.
    return CanvasGroup::AllowInteraction(t);
}

} // namespace Zeph
