/*
 * Tests rectangles for overlap, and builds changed copies from a corner and a size. Moving the
 * near edge has to correct the size as well, while moving the far edge changes the size alone.
 * Arguments come by value, so the caller's rectangle stays as it was.
 */
#include "framework/utilities/maths/RectExtension.h"

#include "framework/utilities/maths/Vector2Extension.h"

namespace Zeph::Extensions::RectExtension {
namespace {

/// The same area, with a size that is not negative.
Rect Upright(Rect r) {
    // A rectangle at x 5 with a width of -3 comes out at x 2 with a width of 3. Without this the
    // overlap test would compare crossed edges.
    return Rect::FromCorners(glm::min(r.Min(), r.Max()), glm::max(r.Min(), r.Max()));
}

} // namespace

float GetRightSide(Rect rect, float additionalValue) {
    return rect.Max().x + additionalValue;
}

bool Intersect(Rect rectA, Rect rectB) {
    return Upright(rectA).Overlaps(Upright(rectB));
}

bool isIntersect(Rect rectA, Rect rectB) {
    return Intersect(rectA, rectB);
}

Rect AddXY(Rect r, float x, float y) {
    return {r.x + x, r.y + y, r.width, r.height};
}

Rect Add(Rect r, Vector3 position) {
    return AddXY(r, position.x, position.y);
}

Rect AddX(Rect r, float x) {
    return AddXY(r, x, 0);
}

Rect AddY(Rect r, float y) {
    return AddXY(r, 0, y);
}

Rect AddWidth(Rect r, float width) {
    return {r.x, r.y, r.width + width, r.height};
}

Rect AddHeight(Rect r, float height) {
    return {r.x, r.y, r.width, r.height + height};
}

Rect AddXMin(Rect r, float x) {
    return SetXMin(r, r.x + x);
}

Rect AddXMax(Rect r, float x) {
    // The near edge stays, so widening by x moves the far edge by x.
    return AddWidth(r, x);
}

Rect AddYMin(Rect r, float y) {
    return SetYMin(r, r.y + y);
}

Rect AddYMax(Rect r, float y) {
    return AddHeight(r, y);
}

Rect SetXMin(Rect r, float x) {
    // The width is measured again from the old far edge: x 2 and width 3 with a new edge at 4
    // leave a width of 1. An edge set past the far one gives a negative width.
    return {x, r.y, r.Max().x - x, r.height};
}

Rect SetXMax(Rect r, float x) {
    return {r.x, r.y, x - r.x, r.height};
}

Rect SetYMin(Rect r, float y) {
    return {r.x, y, r.width, r.Max().y - y};
}

Rect SetYMax(Rect r, float y) {
    return {r.x, r.y, r.width, y - r.y};
}

float GetHorizontalAverage(RectOffset offset) {
    // Dividing by a float keeps the half: 3 and 4 give 3.5.
    return (offset.left + offset.right) / 2.0f;
}

Vector2 RandomV2(Rect r) {
    return Vector2Extension::Random(r.x, r.Max().x, r.y, r.Max().y);
}

Vector3 RandomV3(Rect r) {
    return {RandomV2(r), 0};
}

} // namespace Zeph::Extensions::RectExtension
