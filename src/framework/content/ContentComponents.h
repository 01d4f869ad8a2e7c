#pragma once

namespace Zeph {

/// Registers the components of the language table and of the bundles.
void RegisterContentComponents();

} // namespace Zeph
