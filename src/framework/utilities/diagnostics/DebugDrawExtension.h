#pragma once

#include "engine/base/Math.h"
#include "framework/Zeph.h"

/// Outlines in the world, drawn over the picture for the current frame only.
namespace Zeph::DebugDrawExtension {

/// In the plane z = 0.
void DrawRect(Rect rect);

} // namespace Zeph::DebugDrawExtension
