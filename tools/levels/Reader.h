#pragma once

#include "levels/Level.h"

namespace Sylva::Levels {

/// Reads level text. A line that cannot be read adds a fault and is passed over.
Level ReadLevel(std::string_view text, std::vector<Fault>& faults);

} // namespace Sylva::Levels
