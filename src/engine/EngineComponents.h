#pragma once

namespace Engine {

/// Makes the engine's components known to templates and scenes.
void RegisterEngineComponents();

} // namespace Engine
