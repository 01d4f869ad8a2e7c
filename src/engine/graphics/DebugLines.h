#pragma once

#include "engine/base/Math.h"

/// Thin white lines between points of the world, drawn over the picture.
namespace Engine::DebugLines {

/// Shows the line in the current frame only.
void Draw(Vector3 from, Vector3 to);

} // namespace Engine::DebugLines
