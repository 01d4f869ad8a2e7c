#include "engine/EngineComponents.h"

namespace Engine {

void RegisterEngineComponents() {}

} // namespace Engine
