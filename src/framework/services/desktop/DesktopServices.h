#pragma once

namespace Zeph {

/// Whether web and store pages are really opened, or only named in the log.
enum class Addresses { Open, Log };

/// Provides the services that take the place of a phone's. Saved games are on only if $SYLVA_CLOUD_DIR names a folder
/// for them.
void UseDesktopServices(Addresses addresses = Addresses::Log);

} // namespace Zeph
