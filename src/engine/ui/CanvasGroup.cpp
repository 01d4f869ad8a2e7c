#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UIBehaviour.h"

namespace Engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::Alpha);
    fields.Add("interactable", &CanvasGroup::interactable).OnChange(&CanvasGroup::AnnounceChange);
    fields.Add("blocksRaycasts", &CanvasGroup::BlocksRaycasts);
    fields.Add("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups);
}

bool CanvasGroup::AllowInteraction(const Transform& transform) {
    bool allowed = true;
    bool stop = false;
    for (const Transform* level = &transform; level && !stop; level = level->Parent()) {
        // Every group of a level counts, switched off or not, even when one of them ends the climb.
        level->GetSceneObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            allowed &= group.interactable;
            stop |= !group.interactable || group.IgnoreParentGroups;
        });
    }
    return allowed;
}

bool CanvasGroup::AllowRaycasts(const Transform& transform) {
    for (const Transform* at = &transform; at; at = at->Parent()) {
        const CanvasGroup* const group = at->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!group->BlocksRaycasts) return false;
        if (group->IgnoreParentGroups) break;
    }
    return true;
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) AnnounceChange();
}

void CanvasGroup::AnnounceChange() {
    UIBehaviour::Announce(GetSceneObject(), &UIBehaviour::OnCanvasGroupChanged);
}

} // namespace Engine
