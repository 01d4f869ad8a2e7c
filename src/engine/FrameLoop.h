#pragma once

namespace Engine {

/// Runs one frame of everything, as long as the clock says it has been since the last.
void RunFrame();

} // namespace Engine
