/*
 * Registers the game's component types by calling the registration function of one area after
 * another, from the framework up to the menus. Layers are configured after the framework's types
 * and before the game's own. Daybreak is the one type registered here directly.
 */
#include "game/GameComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/FrameworkComponents.h"
#include "game/Sylva.h"
#include "game/abilities/AbilityComponents.h"
#include "game/app/AppComponents.h"
#include "game/boss/BossComponents.h"
#include "game/elements/ElementComponents.h"
#include "game/heroine/HeroineComponents.h"
#include "game/level/Daybreak.h"
#include "game/menu/MenuComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/tables/Layers.h"

namespace Sylva {

void RegisterGameComponents() {
    RegisterFrameworkComponents();
    Layers::Configure();
    RegisterAppComponents();
    ComponentTypes::Register<Daybreak>();
    RegisterHeroineComponents();
    RegisterElementComponents();
    RegisterAbilityComponents();
    RegisterBossComponents();
    RegisterScreenComponents();
    RegisterMenuComponents();
}

} // namespace Sylva
