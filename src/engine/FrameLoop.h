#pragma once

#include <functional>

namespace Engine {

/// Runs one frame of everything, as long as the clock says it has been since the last.
void RunFrame();
/// The same for whoever shows the frame: `draw` is called while all that the camera has seen is still there.
void RunDrawnFrame(const std::function<void()>& draw);

} // namespace Engine
