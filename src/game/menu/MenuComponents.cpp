/*
 * Registers the component types of the menu in one place, so a new menu component has to be added
 * to one of these lists as well.
 */
#include "game/menu/MenuComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/menu/CrossPromotionGUI.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MainMenuGUIController.h"
#include "game/menu/MapSelector.h"
#include "game/menu/PlanetProp.h"
#include "game/menu/StarSystemGUI.h"
#include "game/menu/VantroGamesElementGUI.h"

namespace Sylva {

void RegisterMenuComponents() {
    ComponentTypes::Register<MainMenuController, MainMenuGUIController, MapSelector, PlanetProp, StarSystemGUI,
                             StarTextController>();
    ComponentTypes::Register<CrossPromotionGUI, VantroGamesElementGUI>();
}

} // namespace Sylva
