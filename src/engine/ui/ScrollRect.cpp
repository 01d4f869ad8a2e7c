/*
 * Moves a content rectangle with the finger, then lets it glide and spring back. During a drag
 * OnDrag places the content by the grip taken in OnBeginDrag, while LateUpdate only measures its
 * speed. After the release LateUpdate passes that speed to Glide. Both keep to the range from
 * TravelAlong, which takes the content's position to be in this object's own space.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/base/Time.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

// Rates of exponential change, a second.
constexpr float Friction = 3;
// Far above Friction, so a fling that passes the end loses its speed quickly and the spring can
// win.
constexpr float FrictionPastTheEnd = 40;
constexpr float SpringRate = 14;
constexpr float VelocityTracking = 20;

/// The share of a finger's travel that the content follows past its ends.
constexpr float Give = 0.35f;
constexpr float RestingSpeed = 2;
constexpr float RestingDistance = 0.1f;

} // namespace

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::Content);
    fields.Add("horizontal", &ScrollRect::Horizontal);
    fields.Add("vertical", &ScrollRect::Vertical);
}

void ScrollRect::OnBeginDrag(PointerEventData& pointer) {
    if (!Content) return;
    isDragged = true;
    // Without this the first LateUpdate of a drag would take all movement since the previous drag
    // for speed.
    lastPosition = ContentPosition();
    grip = lastPosition - Vector2(GetTransform().InverseTransformPoint({pointer.Position, 0}));
}

void ScrollRect::OnDrag(PointerEventData& pointer) {
    const Vector2 wanted = grip + Vector2(GetTransform().InverseTransformPoint({pointer.Position, 0}));
    for (const int axis : {0, 1}) {
        // Within the travel the clamp changes nothing and the content follows the finger exactly.
        // At 100 units past an end it goes only 35 past.
        if (Scrolls(axis)) MoveContent(axis, Lerp(TravelAlong(axis).Clamp(wanted[axis]), wanted[axis], Give));
    }
}

void ScrollRect::OnDisable() {
    isDragged = false;
    velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!Content || seconds <= 0) return;

    if (isDragged) {
        const Vector2 step = ContentPosition() - lastPosition;
        lastPosition = ContentPosition();
        // The weight depends on the time passed, so smoothing is alike at different frame rates.
        // After 0.02 seconds the old velocity still counts for about 0.67. A finger held still
        // lets it die away before the release.
        velocity = Lerp(step / seconds, velocity, std::exp(-VelocityTracking * seconds));
        return;
    }
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) Glide(axis, seconds);
    }
}

ScrollRect::Travel ScrollRect::TravelAlong(int axis) const {
    const Rect view = GetRectTransform().LocalRect();
    const Rect content = Content->LocalRect();
    // Content that is smaller than the view rests where its pivot puts it.
    const float spare = view.Size()[axis] - content.Size()[axis];
    // Content of 300 in a view of 100 has a spare of -200, so End lies 200 below Start; hence the
    // order of the bounds in Clamp. Content of 60 has a spare of 40, and both ends fall on one
    // point.
    const float start = view.Min()[axis] - content.Min()[axis] + std::max(spare, 0.0f) * Content->Pivot()[axis];
    return {start, start + std::min(spare, 0.0f)};
}

void ScrollRect::MoveContent(int axis, float position) {
    Vector3 moved = Content->GetTransform().LocalPosition();
    moved[axis] = position;
    Content->GetTransform().SetLocalPosition(moved);
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Travel travel = TravelAlong(axis);
    return InverseLerp(travel.Start, travel.End, ContentPosition()[axis]);
}

void ScrollRect::SetNormalizedPosition(int axis, float share) {
    // Comes before TravelAlong, which reads the content's size.
    Layout::Rebuild(Content->GetSceneObject());
    const Travel travel = TravelAlong(axis);
    MoveContent(axis, Lerp(travel.Start, travel.End, share));
    velocity[axis] = 0;
}

void ScrollRect::Glide(int axis, float seconds) {
    const float position = ContentPosition()[axis] + velocity[axis] * seconds;
    const float allowed = TravelAlong(axis).Clamp(position);
    const float overshoot = (position - allowed) * std::exp(-SpringRate * seconds);

    velocity[axis] *= std::exp(-(overshoot == 0 ? Friction : FrictionPastTheEnd) * seconds);
    // Exponential decay never quite reaches zero, so this limit and the one on the distance bring
    // the content to rest.
    if (std::abs(velocity[axis]) < RestingSpeed) velocity[axis] = 0;
    MoveContent(axis, std::abs(overshoot) < RestingDistance ? allowed : allowed + overshoot);
}

} // namespace Engine
