#pragma once

#include <string>

namespace Sylva {

/// Compiles each NN.level of a folder into the resource "Maps/MapData_N". Logs an error for each level it refuses.
void BakeLevels(const std::string& folder);

} // namespace Sylva
