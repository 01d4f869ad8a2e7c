#include "framework/utilities/scene/UIExtension.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Zeph {

bool UIExtension::IsCanvasGroupInteractable(const Transform& t) {
    bool interactable = true;
    bool ignoresParents = false;
    for (const Transform* level = &t; level && interactable && !ignoresParents; level = level->Parent()) {
        level->GetSceneObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            interactable &= group.Interactable();
            ignoresParents |= group.IgnoreParentGroups;
        });
    }
    return interactable;
}

} // namespace Zeph
