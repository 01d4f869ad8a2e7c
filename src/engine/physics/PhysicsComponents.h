#pragma once

namespace Engine {

/// Lets templates name the bodies, colliders and joints.
void RegisterPhysicsComponents();

} // namespace Engine
