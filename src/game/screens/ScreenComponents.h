#pragma once

namespace Sylva {

/// Lets templates name the screens, the popups and their parts.
void RegisterScreenComponents();

} // namespace Sylva
