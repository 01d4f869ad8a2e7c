/*
 * Walks, empties and shakes a transform's subtree and names places in it. The walk is a coroutine
 * that nests one pass per level, and Shake is a routine that moves once a frame. Paths are built
 * by climbing from the child.
 */
#include "framework/utilities/scene/TransformExtension.h"

#include "framework/utilities/maths/MathfHelper.h"
#include "framework/utilities/maths/Vector2Extension.h"

namespace Zeph::TransformExtension {
namespace {

// Takes the Ref by value, so the coroutine keeps its own copy while it is suspended.
Sequence<Ref<Transform>>::Pass Walk(Ref<Transform> transform) {
    co_yield transform;
    for (int i = 0; i < transform->ChildCount(); ++i) {
        for (const Ref<Transform>& below : IterateTransformRecursive(transform->Child(i))) {
            co_yield below;
        }
    }
}

} // namespace

Sequence<Ref<Transform>> IterateTransformRecursive(Ref<Transform> transform) {
    return Sequence<Ref<Transform>>([transform] { return Walk(transform); });
}

void DestroyAllChildren(Transform& transform, const std::function<bool(Transform&)>& predicate) {
    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        Transform& child = transform.Child(i);
        if (predicate(child)) Destroy(child.GetSceneObject());
    }
}

void DestroyAllChildrenOnValidate(Transform& transform) {
    // Counts down so that a child taken out does not shift the index of those still to be visited.
    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        DestroyImmediate(transform.Child(i).GetSceneObject());
    }
}

Routine Shake(Ref<Transform> trans, float time, float ampx, float ampy, float ampDuration,
              std::function<void()> onComplete) {
    // Lifts the eased progress past 1, which is what ends a jerk.
    constexpr float Overshoot = 1.01f;

    const Vector2 amplitude = Vector2(ampx, ampy) * Vector2(trans->WorldScale());
    const Vector2 start = trans->Position();
    for (float elapsed = 0; elapsed < time;) {
        const Vector2 offset = Vector2Extension::Random(-amplitude.x, amplitude.x, -amplitude.y, amplitude.y);
        // Shrinks with the time left: with 0.5 s to go, an offset of 2 gives a jerk of 1.
        const Vector2 end = start + offset * (time - elapsed);
        const float duration = glm::distance(start, end) * ampDuration;
        const float startTime = Time::RealTime();

        for (float progress = 0; progress < 1;) {
            elapsed += Time::UnscaledDeltaTime();
            // A jerk of no length counts as done, which avoids a division by zero.
            const float share = duration > 0 ? (Time::RealTime() - startTime) / duration : 1;
            progress = Helpers::MathfHelper::EaseInOut(share) * Overshoot;
            trans->SetPosition(Lerp(trans->Position(), Vector3(end, 0), progress));
            co_await NextFrame();
        }
    }
    trans->SetPosition({start, 0});
    if (onComplete) onComplete();
}

std::string GetRelativePath(const Transform* aParent, const Transform& aChild) {
    const Transform* above = aChild.Parent();
    // Climbs until the next parent is aParent or null. For hand under arm under body, with body as
    // aParent, the result is "arm/hand".
    return above && above != aParent ? GetRelativePath(aParent, *above) + "/" + aChild.Name() : aChild.Name();
}

std::string GetHierarchyPath(const Transform& aChild) {
    return GetRelativePath(nullptr, aChild);
}

} // namespace Zeph::TransformExtension
