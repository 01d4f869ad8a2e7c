#pragma once

namespace Zeph {

/// Makes the small scene scripts known to templates and scenes.
void RegisterUtilityComponents();

} // namespace Zeph
