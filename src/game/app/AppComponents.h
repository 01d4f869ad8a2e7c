#pragma once

namespace Sylva {

/// Makes the behaviours of the logo, loading and story scenes known to templates and scenes.
void RegisterAppComponents();

} // namespace Sylva
