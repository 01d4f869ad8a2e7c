#include "game/menu/MenuComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MainMenuGUIController.h"
#include "game/menu/MapSelector.h"
#include "game/menu/PlanetProp.h"
#include "game/menu/StarSystemGUI.h"

namespace Sylva {

void RegisterMenuComponents() {
    ComponentTypes::Register<MainMenuController, MainMenuGUIController, MapSelector, PlanetProp, StarSystemGUI,
                             StarTextController>();
}

} // namespace Sylva
