#pragma once

#include "levels/Level.h"
#include "levels/LevelCompiler.h"

namespace Sylva::Levels {

/// Every rule of docs/levels.md that the level breaks, of those that can be checked without playing it.
std::vector<Fault> CheckRules(const Level& level, Purpose purpose);

} // namespace Sylva::Levels
