/*
 * Answers whether the groups from an object upwards let it be used or hit, and tells the UI below
 * when that may have changed. Both questions share the walk in AllAbove.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UIBehaviour.h"

namespace Engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::Alpha);
    // Fields write the member directly and bypass SetInteractable, so the announcement is attached
    // here as well.
    fields.Add("interactable", &CanvasGroup::interactable).OnChange(&CanvasGroup::AnnounceChange);
    fields.Add("blocksRaycasts", &CanvasGroup::BlocksRaycasts);
    fields.Add("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups);
}

bool CanvasGroup::AllowInteraction(const Transform& transform, Asked asked) {
    return AllAbove(transform, asked, [](const CanvasGroup& group) { return group.interactable; });
}

bool CanvasGroup::AllowRaycasts(const Transform& transform) {
    return AllAbove(transform, Asked::SwitchedOn, [](const CanvasGroup& group) { return group.BlocksRaycasts; });
}

// Stops at the first refusal, and passes if no group counts. A group that ignores its parents is
// still asked itself, as are the others on its level; only the levels above are left out.
template <class Test>
bool CanvasGroup::AllAbove(const Transform& transform, Asked asked, Test passes) {
    bool allPass = true;
    bool isLastLevel = false;
    for (const Transform* level = &transform; level && allPass && !isLastLevel; level = level->Parent()) {
        level->GetSceneObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            // Returning here also keeps a switched-off group from ending the walk through
            // IgnoreParentGroups.
            if (asked == Asked::SwitchedOn && !group.IsEnabled()) return;
            allPass &= passes(group);
            isLastLevel |= group.IgnoreParentGroups;
        });
    }
    return allPass;
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) AnnounceChange();
}

void CanvasGroup::AnnounceChange() {
    UIBehaviour::Announce(GetSceneObject(), &UIBehaviour::OnCanvasGroupChanged);
}

} // namespace Engine
