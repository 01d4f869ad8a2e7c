#pragma once

namespace Sylva {

/// Makes the components of all three layers known to templates and scenes.
void RegisterGameComponents();

} // namespace Sylva
