/*
 * Registers the built-in component types in one call: the two animation types directly, those of
 * physics, graphics, UI and audio through a function of their own.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/UIComponents.h"

namespace Engine {

void RegisterEngineComponents() {
    ComponentTypes::Register<Animation, Animator>();
    RegisterPhysicsComponents();
    RegisterGraphicsComponents();
    RegisterUIComponents();
    RegisterAudioComponents();
}

} // namespace Engine
