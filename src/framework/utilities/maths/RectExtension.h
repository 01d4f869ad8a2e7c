#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"

namespace Zeph {

/// A margin on each side of a rectangle.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

/// Tests on rectangles, and moved or resized copies.
namespace Extensions::RectExtension {

float GetRightSide(Rect rect, float additionalValue = 0);

/// Whether the two share some area. Edges that only touch do not count.
bool Intersect(Rect rectA, Rect rectB);
bool isIntersect(Rect rectA, Rect rectB);

/// These move the whole rectangle.
Rect AddXY(Rect r, float x, float y);
Rect Add(Rect r, Vector3 position);
Rect AddX(Rect r, float x);
Rect AddY(Rect r, float y);

Rect AddWidth(Rect r, float width);
Rect AddHeight(Rect r, float height);

/// These move one edge and leave the other three where they are.
Rect AddXMin(Rect r, float x);
Rect AddXMax(Rect r, float x);
Rect AddYMin(Rect r, float y);
Rect AddYMax(Rect r, float y);
Rect SetXMin(Rect r, float x);
Rect SetXMax(Rect r, float x);
Rect SetYMin(Rect r, float y);
Rect SetYMax(Rect r, float y);

float GetHorizontalAverage(RectOffset offset);

/// A random point inside.
Vector2 RandomV2(Rect r);
Vector3 RandomV3(Rect r);

} // namespace Extensions::RectExtension
} // namespace Zeph
