/*
 * Places a rectangle relative to its parent's and keeps it there when the parent changes. Sizes
 * are not stored but computed on request, climbing the parents as long as there is stretch. The
 * position is stored in the transform, as the anchor point plus an offset. A change of shape
 * therefore has to end in Reshape, which lets this object and those below it move with their
 * anchors.
 */
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::anchor).OnChange(&RectTransform::Reshape);
    fields.Add("stretch", &RectTransform::stretch).OnChange(&RectTransform::Reshape);
    fields.Add("pivot", &RectTransform::pivot).OnChange(&RectTransform::Reshape);
    fields.Add("size", &RectTransform::sizeDelta).OnChange(&RectTransform::Reshape);
    // Listed so that the copy of a living object stays where its original is.
    fields.Add("anchorPoint", &RectTransform::anchorPoint);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* const own = object.GetComponent<RectTransform>();
    return own ? *own : object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchor = (min + max) / 2.0f;
    stretch = max - min;
    Reshape();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    Reshape();
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(GetTransform().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    GetTransform().SetLocalPosition({anchorPoint + position, GetTransform().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (std::exchange(sizeDelta, value) != value) Reshape();
}

Vector2 RectTransform::Size() const {
    // Under a parent 300 wide, a stretch of 1 and a size delta of -20 give 280. Without stretch
    // the parent is not asked.
    return stretch == Vector2(0) ? sizeDelta : sizeDelta + stretch * ParentRect().Size();
}

void RectTransform::SetSize(int axis, float size) {
    Vector2 delta = sizeDelta;
    // Size solved for the delta: a width of 100 at stretch 0.5 under a parent 300 wide needs -50.
    delta[axis] = size - stretch[axis] * ParentRect().Size()[axis];
    SetSizeDelta(delta);
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    const Vector2 centre = GetTransform().TransformPoint({local.Center(), 0});
    // Adds up what each side covers along the world's axes. A rectangle of 100 by 20 after a
    // quarter turn gives a box of 20 by 100.
    const Vector2 size = glm::abs(Vector2(toWorld[0])) * local.width + glm::abs(Vector2(toWorld[1])) * local.height;
    return Rect::FromCorners(centre - size / 2.0f, centre + size / 2.0f);
}

bool RectTransform::Contains(Vector2 worldPoint) const {
    // The first test also rules out a rectangle that is scaled to nothing.
    return WorldRect().Contains(worldPoint) &&
           LocalRect().Contains(GetTransform().InverseTransformPoint({worldPoint, 0}));
}

void RectTransform::FollowAnchors() {
    const Rect parent = ParentRect();
    const Vector2 point = parent.Min() + parent.Size() * (AnchorMin() + stretch * pivot);
    if (point == anchorPoint) return;

    // Read against the old anchorPoint and written back against the new one, so the order matters.
    // When the point moves from 50 to 80, an object at 60 goes to 90 and stays 10 away.
    const Vector2 position = AnchoredPosition();
    anchorPoint = point;
    SetAnchoredPosition(position);
}

Rect RectTransform::ParentRect() const {
    const Transform* const parent = GetTransform().Parent();
    const RectTransform* const parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->LocalRect() : Rect{};
}

void RectTransform::Reshape() {
    GetSceneObject().ForEachComponentInChildren<RectTransform>(true, [](RectTransform& rect) { rect.FollowAnchors(); });
}

} // namespace Engine
