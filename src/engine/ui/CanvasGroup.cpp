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
    return AllHave(transform, &CanvasGroup::interactable);
}

bool CanvasGroup::AllowRaycasts(const Transform& transform) {
    return AllHave(transform, &CanvasGroup::BlocksRaycasts);
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) AnnounceChange();
}

bool CanvasGroup::AllHave(const Transform& transform, bool CanvasGroup::*flag) {
    for (const Transform* at = &transform; at; at = at->Parent()) {
        const CanvasGroup* const group = at->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!(group->*flag)) return false;
        if (group->IgnoreParentGroups) break;
    }
    return true;
}

void CanvasGroup::AnnounceChange() {
    UIBehaviour::Announce(GetSceneObject(), &UIBehaviour::OnCanvasGroupChanged);
}

} // namespace Engine
