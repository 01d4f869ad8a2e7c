#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// The base of components that live on a canvas.
class UIBehaviour : public Component {
public:
    /// Added to the object if it has none.
    RectTransform& GetRectTransform() const;

protected:
    /// A canvas group on its object or above it was switched, or changed what it allows.
    virtual void OnCanvasGroupChanged() {}
    /// A canvas on its object or above it was enabled or disabled.
    virtual void OnCanvasHierarchyChanged() {}

    /// A new parent may bring other groups and another canvas.
    void OnParentChanged() override;

private:
    friend class Canvas;
    friend class CanvasGroup;

    /// Calls a hook of every behaviour on the active objects from this one down.
    static void Announce(const SceneObject& object, void (UIBehaviour::*hook)());

    mutable Ref<RectTransform> rectTransform;
};

} // namespace Engine
