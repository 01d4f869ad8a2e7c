#pragma once

namespace Zeph {

/// Registers the services' components, and the configuration assets that the catalog may name.
void RegisterServiceComponents();

} // namespace Zeph
