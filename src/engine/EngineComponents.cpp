#include "engine/EngineComponents.h"

#include "engine/physics/PhysicsComponents.h"
#include "engine/graphics/Graphics.h"

namespace Engine {

void RegisterEngineComponents() {
    RegisterPhysicsComponents();
    RegisterGraphicsComponents();
}

} // namespace Engine
