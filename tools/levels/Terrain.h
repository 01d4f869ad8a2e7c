#pragma once

#include "levels/Level.h"

namespace Sylva::Levels {

/// The colliders of all surfaces, and the pieces of the region's ground kit (assets/lib/terrain.py) that show them.
std::vector<Placement> BuildTerrain(const Level& level);

} // namespace Sylva::Levels
