/*
 * Finds the rectangle of a canvas component on first use and keeps it, and passes canvas and group
 * changes down to the components below.
 */
#include "engine/ui/UIBehaviour.h"

namespace Engine {

RectTransform& UIBehaviour::GetRectTransform() const {
    if (!rectTransform) rectTransform = RectTransform::Of(GetSceneObject());
    return *rectTransform;
}

void UIBehaviour::OnParentChanged() {
    OnCanvasHierarchyChanged();
    OnCanvasGroupChanged();
}

// Each call is guarded on its own, so a hook that throws does not keep the others from hearing the
// change.
void UIBehaviour::Announce(const SceneObject& object, void (UIBehaviour::*hook)()) {
    object.ForEachComponentInChildren<UIBehaviour>(
        false, [hook](UIBehaviour& behaviour) { Guarded([&] { (behaviour.*hook)(); }); });
}

} // namespace Engine
