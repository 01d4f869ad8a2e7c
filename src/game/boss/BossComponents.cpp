/*
 * Registers the boss, its triggers, its projectiles and its spawnable darkness in one call.
 */
#include "game/boss/BossComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/boss/MediumBossAnimController.h"
#include "game/boss/MediumBossController.h"
#include "game/boss/MediumBossDarknessThrowOrb.h"
#include "game/boss/MediumBossHomingOrb.h"
#include "game/boss/MediumBossSpear.h"
#include "game/boss/MediumBossTriggers.h"

namespace Sylva {

// A new boss behaviour has to join one of these lists before a template or level file that uses it
// is loaded.
void RegisterBossComponents() {
    ComponentTypes::Register<MediumBossController, MediumBossAnimController>();
    ComponentTypes::Register<MediumBossSpawnTrigger, MediumBossExitTrigger, MediumBossBehaviourModifier>();
    ComponentTypes::Register<MediumBossDarknessThrowOrb, MediumBossHomingOrb, MediumBossSpear>();
    ComponentTypes::Register<MediumBossSpawnableDarkness>();
}

} // namespace Sylva
