/*
 * Registers the pool and routine components by class; a new runtime component has to be added to
 * the list by hand.
 */
#include "framework/runtime/RuntimeComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/runtime/poolmanager/AnimationPoolBehaviour.h"
#include "framework/runtime/poolmanager/ParticlePoolBehaviour.h"
#include "framework/runtime/routines/RoutineHandler.h"

namespace Zeph {

void RegisterRuntimeComponents() {
    ComponentTypes::Register<AnimationPoolBehaviour, BaseBehaviourPoolable, ParticlePoolBehaviour, RoutineHandler>();
}

} // namespace Zeph
