#pragma once

namespace Zeph {

/// Makes the core runtime's components known to templates and scenes.
void RegisterRuntimeComponents();

} // namespace Zeph
