#include "framework/utilities/scene/UIExtension.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Zeph {

bool UIExtension::IsCanvasGroupInteractable(const Transform& t) {
    bool interactable = true;
    bool stop = false;
    for (const Transform* level = &t; level && !stop; level = level->Parent()) {
        // Every group of a level counts, switched off or not, even when one of them ends the climb.
        level->GetSceneObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            interactable &= group.Interactable();
            stop |= !group.Interactable() || group.IgnoreParentGroups;
        });
    }
    return interactable;
}

} // namespace Zeph
