#pragma once

#include "drive/Options.h"

#include <vector>

namespace Sylva::Drive {

/// A play script that the monkey may follow for a while, to get where chance alone would not take it.
struct Guide {
    std::string File;
    /// Those of the script's first line.
    Options Settings;
    /// Whether it wins one of the game's own levels.
    bool IsLevelRoute = false;
};

/// Every script below the folder that stands on its own, sorted by name. Throws when there is none.
std::vector<Guide> FindGuides(const std::string& folder);

} // namespace Sylva::Drive
