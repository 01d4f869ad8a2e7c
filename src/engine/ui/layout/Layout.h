#pragma once

namespace Engine {

class RectTransform;
class SceneObject;

/// A component whose content has a size of its own. Axis 0 is the width and axis 1 the height.
class ILayoutElement {
public:
    virtual float MinSize(int /*axis*/) { return 0; }
    virtual float PreferredSize(int axis) = 0;

protected:
    ~ILayoutElement() = default;
};

/// A component that sizes its own rectangle or arranges its children. Widths come before heights, which depend on them.
class ILayoutController {
public:
    virtual void FitSelf(int /*axis*/) {}
    virtual void ArrangeChildren(int /*axis*/) {}

protected:
    ~ILayoutController() = default;
};

namespace Layout {

/// What its `LayoutElement` says, else what its content needs, else the size that the rectangle has.
float MinSize(const RectTransform& rect, int axis);
float PreferredSize(const RectTransform& rect, int axis);

/// Lays out the active objects from this one down. Every canvas does so each frame; call it to have the sizes sooner.
void Rebuild(const SceneObject& object);

} // namespace Layout
} // namespace Engine
