#include "engine/EngineComponents.h"

#include "engine/graphics/Graphics.h"
#include "engine/physics/PhysicsComponents.h"

namespace Engine {

void RegisterEngineComponents() {
    RegisterPhysicsComponents();
    RegisterGraphicsComponents();
}

} // namespace Engine
