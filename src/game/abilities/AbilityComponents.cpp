/*
 * Hands the types of the ability pick-ups, their popup, the bow button, its orb and the hit effect
 * to ComponentTypes. A new component of this kind needs an entry in one of these lists.
 */
#include "game/abilities/AbilityComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/abilities/AbilityGainedController.h"
#include "game/abilities/AbilityPickups.h"
#include "game/abilities/LightBlastButtonController.h"
#include "game/abilities/LightThrowOrb.h"

namespace Sylva {

void RegisterAbilityComponents() {
    ComponentTypes::Register<GiveDoubleJumpComponent, GiveLongJumpComponent, GiveGlideComponent>();
    ComponentTypes::Register<GiveLightThrowComponent, GiveDirectionalDashComponent, AbilityGainedController>();
    ComponentTypes::Register<LightBlastButtonController, LightThrowOrb, LightBlastEffect>();
}

} // namespace Sylva
