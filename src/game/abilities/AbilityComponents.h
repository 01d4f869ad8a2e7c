#pragma once

namespace Sylva {

/// Makes the ability pick-ups and the light blast known to templates and level files.
void RegisterAbilityComponents();

} // namespace Sylva
