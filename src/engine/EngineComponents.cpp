#include "engine/EngineComponents.h"

#include "engine/physics/PhysicsComponents.h"

namespace Engine {

void RegisterEngineComponents() {
    RegisterPhysicsComponents();
}

} // namespace Engine
