/*
 * Leaves the climb to CanvasGroup; Asked::All makes switched-off groups count too.
 */
#include "framework/utilities/scene/UIExtension.h"

#include "engine/ui/CanvasGroup.h"

namespace Zeph {

bool UIExtension::IsCanvasGroupInteractable(const Transform& t) {
    return CanvasGroup::AllowInteraction(t, CanvasGroup::Asked::All);
}

} // namespace Zeph
