#pragma once

namespace Sylva {

/// Lets templates name the heroine's components and the camera's.
void RegisterHeroineComponents();

} // namespace Sylva
