#pragma once

namespace Zeph {

void RegisterSoundComponents();

} // namespace Zeph
