#include "game/elements/ElementComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/elements/DarkMatController.h"
#include "game/elements/Darkness.h"
#include "game/elements/DestroyableDarkness.h"
#include "game/elements/Effects.h"
#include "game/elements/EndPoint.h"
#include "game/elements/LevelPoints.h"
#include "game/elements/Platform.h"
#include "game/elements/TreeOfLight.h"

namespace Sylva {

void RegisterElementComponents() {
    ComponentTypes::Register<StartPoint, CustomSpawnPoint, Checkpoint, EndPoint, GateOnEffect>();
    ComponentTypes::Register<Platform, Interactable, TreeOfLight, TapToJumpAlert>();
    ComponentTypes::Register<Darkness, DarknessDetector, DarkMatController, LightThrowable>();
    ComponentTypes::Register<DestroyableDarkness, DestroyableDarknessCost, DarknessDeathParticle>();
    ComponentTypes::Register<SylvaBirthEffectController, SylvaDeathEffectController>();
    ComponentTypes::Register<TeleportEffectController, SylvaBlastEffect>();
}

} // namespace Sylva
