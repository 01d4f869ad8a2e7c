#pragma once

namespace Sylva {

class MapController;

/// Makes the effects, missiles and sound players that a level will call for, so that none is made while she runs.
void FillLevelPools(const MapController& map);

} // namespace Sylva
