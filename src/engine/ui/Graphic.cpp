/*
 * Keeps the tint as a timed blend that is computed when asked for instead of being stepped each
 * frame, and answers culling and pointer tests against the clip rectangle it holds.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color);
    fields.Add("tint", &Graphic::tint);
}

Color Graphic::Tint() const {
    const float elapsed = Time::UnscaledTime() - fadeStart;
    // Zero fadeSeconds fails the comparison, so nothing is divided by zero.
    return elapsed < fadeSeconds ? Lerp(tintBeforeFade, tint, elapsed / fadeSeconds) : tint;
}

void Graphic::CrossFadeColor(Color target, float seconds) {
    // Read before the fields below change, so a fade begun halfway through another continues from
    // the tint showing then.
    tintBeforeFade = Tint();
    tint = target;
    fadeStart = Time::UnscaledTime();
    fadeSeconds = seconds;
}

bool Graphic::IsCulled() const {
    return clip && !clip->Overlaps(GetRectTransform().WorldRect());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const Canvas* const canvas = clip ? Canvas::Above(GetTransform()) : nullptr;
    return (!canvas || canvas->ToScreen(*clip).Contains(screenPoint)) && CanvasGroup::AllowRaycasts(GetTransform());
}

} // namespace Engine
