/*
 * Passes each change of selection state on as one colour fade to the target graphic and the
 * graphics inside it, through a list that is filled on first use.
 */
#include "framework/content/uitools/MultiImageButton.h"

namespace Zeph {

const std::vector<Ref<Graphic>>& MultiImageButton::Graphics() {
    // Needs a target graphic, which ColorTween checks for before it calls this. An empty list is
    // what triggers the search.
    if (m_graphics.empty()) {
        TargetGraphic->GetSceneObject().ForEachComponentInChildren<Graphic>(
            true, [this](Graphic& graphic) { m_graphics.push_back(graphic); });
    }
    return m_graphics;
}

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    if (TransitionKind != Transition::ColorTint) throw std::logic_error("A MultiImageButton can only be tinted.");
    ColorTween(Colors.Of(state), instant);
}

void MultiImageButton::ColorTween(Color targetColor, bool instant) {
    if (!TargetGraphic) return;
    for (const Ref<Graphic>& graphic : Graphics()) {
        if (graphic) graphic->CrossFadeColor(targetColor, instant ? 0 : Colors.FadeDuration);
    }
}

} // namespace Zeph
