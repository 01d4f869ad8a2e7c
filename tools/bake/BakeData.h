#pragma once

#include <string>

namespace Sylva {

/// Writes the game's data files from the sources in that folder, and the bundle of the pictures they refer to.
void BakeData(const std::string& sourceFolder);

} // namespace Sylva
