#pragma once

namespace Zeph {

/// Makes the framework's components, and the engine's, known to templates and scenes.
void RegisterFrameworkComponents();

} // namespace Zeph
