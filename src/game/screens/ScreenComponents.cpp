#include "game/screens/ScreenComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/screens/AndroidBackGUI.h"
#include "game/screens/CirclePulsator.h"
#include "game/screens/DevGUIController.h"
#include "game/screens/TapToStartController.h"

namespace Sylva {

void RegisterScreenComponents() {
    ComponentTypes::Register<TapToStartController, AndroidBackGUI, DevGUIController>();
    ComponentTypes::Register<CirclePulsator>();
}

} // namespace Sylva
