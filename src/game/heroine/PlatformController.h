#pragma once

#include "engine/base/Lasting.h"
#include "engine/base/Math.h"
#include "game/Sylva.h"

#include <vector>

/// Knows where the level's platforms are, for the camera's zoom.
namespace Sylva::PlatformController {

/// Each platform adds itself as it starts; the camera empties the list for each level.
inline std::vector<Vector2>& PositionValues() {
    struct Positions : std::vector<Vector2> {};
    return Lasting<Positions>();
}

/// The height that shows all platforms within those distances ahead of the heroine; 0 when there are none.
float CurrentHeightForPlayerPos(Vector2 pos, float distanceX, float distanceY);

/// What this keeps for the process, made again from nothing between tests.
struct Static {
    /// The range that the last call found.
    float MinY = 0;
    float MaxY = 0;
};
inline Static& Statics() {
    return Lasting<Static>();
}

} // namespace Sylva::PlatformController
