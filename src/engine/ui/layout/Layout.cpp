/*
 * Measures rectangles for layouts and lays out a tree of objects from the top down. `Rebuild`
 * settles an object's own rectangle and the places of its children before it goes into them, so
 * each level works from sizes that its parent has already set.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/base/Prefetch.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine::Layout {
namespace {

// The member pointers let one search serve both minimum and preferred sizes. A stated 0 counts as
// a size; only a negative number, such as the default -1, passes the question on to the content.
float Measure(const RectTransform& rect, int axis, Vector2 LayoutElement::*stated,
              float (ILayoutElement::*needed)(int)) {
    const LayoutElement* const element = rect.GetComponent<LayoutElement>();
    if (element && (element->*stated)[axis] >= 0) return (element->*stated)[axis];
    ILayoutElement* const content = rect.GetComponent<ILayoutElement>();
    return content ? (content->*needed)(axis) : rect.Size()[axis];
}

void RunControllers(const SceneObject& object, void (ILayoutController::*step)(int), int axis) {
    object.ForEachComponent<Component>([=](Component& component) {
        ILayoutController* const controller = component.IsEnabled() ? component.As<ILayoutController>() : nullptr;
        if (controller) (controller->*step)(axis);
    });
}

} // namespace

float MinSize(const RectTransform& rect, int axis) {
    return Measure(rect, axis, &LayoutElement::MinSize, &ILayoutElement::MinSize);
}

float PreferredSize(const RectTransform& rect, int axis) {
    return Measure(rect, axis, &LayoutElement::PreferredSize, &ILayoutElement::PreferredSize);
}

void Rebuild(const SceneObject& object) {
    // Ends the descent here, so nothing below an inactive object is laid out either.
    if (!object.IsActiveSelf()) return;
    if (RectTransform* const rect = object.GetComponent<RectTransform>()) rect->FollowAnchors();

    if (object.GetComponent<ILayoutController>()) {
        // Both steps finish the width before the height begins, since wrapped text needs its width
        // to know its height. Fitting comes first, so that children are arranged in the size just
        // given.
        for (const int axis : {0, 1}) {
            RunControllers(object, &ILayoutController::FitSelf, axis);
            RunControllers(object, &ILayoutController::ArrangeChildren, axis);
        }
    }
    PrefetchEach(object.Children());
    for (const auto& child : object.Children()) {
        Rebuild(*child);
    }
}

} // namespace Engine::Layout
