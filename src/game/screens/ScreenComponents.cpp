/*
 * Registers the component types of the screens in one place, so that templates can refer to them
 * by name. It has to run before a template that names one of them is instantiated.
 */
#include "game/screens/ScreenComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/screens/AndroidBackGUI.h"
#include "game/screens/BuyGUIController.h"
#include "game/screens/BuyPanelController.h"
#include "game/screens/CirclePulsator.h"
#include "game/screens/CreditsController.h"
#include "game/screens/DevGUIController.h"
#include "game/screens/IngameGUIController.h"
#include "game/screens/LifeGenTutorial.h"
#include "game/screens/OptionsController.h"
#include "game/screens/OutOfLivesGUIController.h"
#include "game/screens/PauseGUIController.h"
#include "game/screens/PopupController.h"
#include "game/screens/PurchaseSuccessController.h"
#include "game/screens/RewardController.h"
#include "game/screens/ShowTapAlertGUIController.h"
#include "game/screens/StatBarController.h"
#include "game/screens/StatImageToMove.h"
#include "game/screens/TapToStartController.h"
#include "game/screens/VictoryScreenGUIController.h"

namespace Sylva {

// A new component that a template names needs an entry here too. Classes such as
// PopupGUIController bring a TypeName and a Describe, which gives their fields and button handlers
// names.
void RegisterScreenComponents() {
    ComponentTypes::Register<IngameGUIController, TapToStartController, ShowTapAlertGUIController>();
    ComponentTypes::Register<PauseGUIController, OptionsController, DevGUIController, AndroidBackGUI>();
    ComponentTypes::Register<StatBarGUIController, LifeTextController, LightTextController>();
    ComponentTypes::Register<StatImageToMove, CirclePulsator>();
    ComponentTypes::Register<OutOfLivesGUIController, VictoryScreenGUIController, VictoryScreenGUIStars>();
    // PopupController and RewardController are singletons rather than components, so just the GUI
    // classes they drive are listed. PurchaseSuccessController is itself the component on its
    // panel.
    ComponentTypes::Register<RewardGUIController, PurchaseSuccessController, PopupGUIController>();
    ComponentTypes::Register<BuyGUIController, BuyPanelController, CreditsController, LifeGenTutorial>();
}

} // namespace Sylva
