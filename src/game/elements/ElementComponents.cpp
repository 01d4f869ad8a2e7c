/*
 * Registers the component types that levels are built from, so that templates can refer to them. A
 * new element needs its header included here and its class added to one of the lists. The full
 * headers are needed because the templates below work on complete types.
 */
#include "game/elements/ElementComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/elements/BubbleController.h"
#include "game/elements/BubbleFlowerController.h"
#include "game/elements/DarkMatController.h"
#include "game/elements/Darkness.h"
#include "game/elements/DestroyableDarkness.h"
#include "game/elements/Effects.h"
#include "game/elements/EndPoint.h"
#include "game/elements/JumpFlower.h"
#include "game/elements/LevelPoints.h"
#include "game/elements/MovingEnemyController.h"
#include "game/elements/Pickups.h"
#include "game/elements/Plants.h"
#include "game/elements/Platform.h"
#include "game/elements/ReversalPortalController.h"
#include "game/elements/TeleportFlowerController.h"
#include "game/elements/TreeOfLight.h"
#include "game/elements/Windmill.h"

namespace Sylva {

// Has to run before a template that uses one of these types is loaded.
void RegisterElementComponents() {
    ComponentTypes::Register<StartPoint, CustomSpawnPoint, Checkpoint, EndPoint, GateOnEffect>();
    ComponentTypes::Register<Platform, Interactable, TreeOfLight, TapToJumpAlert>();
    ComponentTypes::Register<Darkness, DarknessDetector, DarkMatController, LightThrowable>();
    ComponentTypes::Register<DestroyableDarkness, DestroyableDarknessCost, DarknessDeathParticle>();
    // Concrete classes are listed, not their shared base `SpawnedEffect`, which has no `TypeName`
    // of its own.
    ComponentTypes::Register<SylvaBirthEffectController, SylvaDeathEffectController>();
    ComponentTypes::Register<TeleportEffectController, SylvaBlastEffect>();
    ComponentTypes::Register<LightOrb, RewardBox, Flower, PoisonedMushroom, DandellionFlowerController, JumpFlower>();
    // The detector is a component in its own right, joined to its bubble by a `bubbleC` reference,
    // so it needs its own entry.
    ComponentTypes::Register<BubbleFlowerController, BubbleController, BubblePlatformCollisionDetector>();
    ComponentTypes::Register<TeleportFlowerController, TeleportFlowerExitRadiusChecker, ReversalPortalController>();
    ComponentTypes::Register<MovingEnemyController, WindmillRotor, WindmillCollisionDetector>();
}

} // namespace Sylva
