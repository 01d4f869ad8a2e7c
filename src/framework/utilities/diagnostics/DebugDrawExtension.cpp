#include "framework/utilities/diagnostics/DebugDrawExtension.h"

#include "engine/graphics/DebugLines.h"

namespace Zeph::DebugDrawExtension {

void DrawRect(Rect rect) {
    const Vector3 bottomLeft(rect.Min(), 0);
    const Vector3 topRight(rect.Max(), 0);
    const Vector3 bottomRight(topRight.x, bottomLeft.y, 0);
    const Vector3 topLeft(bottomLeft.x, topRight.y, 0);
    DebugLines::Draw(bottomLeft, bottomRight);
    DebugLines::Draw(bottomLeft, topLeft);
    DebugLines::Draw(topLeft, topRight);
    DebugLines::Draw(bottomRight, topRight);
}

} // namespace Zeph::DebugDrawExtension
