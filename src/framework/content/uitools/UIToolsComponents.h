#pragma once

namespace Zeph {

void RegisterUIToolsComponents();

} // namespace Zeph
