/*
 * Gives the engine its table of the service types. One call hands the scene components to
 * ComponentTypes, and two more hand the asset classes to Catalog, first those of the game center
 * and then those of the build configuration. The types are template arguments, so each class must
 * be complete here, which is why its header is included.
 */
#include "framework/services/ServiceComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/services/android/AndroidInputProxy.h"
#include "framework/services/buildconfig/AndroidBuildSettings.h"
#include "framework/services/buildconfig/BuildSettings.h"
#include "framework/services/desktop/DialogWindow.h"
#include "framework/services/desktop/Interlude.h"
#include "framework/services/gamecenter/GameCenterService.h"
#include "framework/services/gamecenter/LoggingGameCenterServices.h"
#include "framework/services/gamecenter/PhoneGameCenterServices.h"
#include "framework/services/nativedialog/NativeDialogAndroidClient.h"

namespace Zeph {

void RegisterServiceComponents() {
    // These are attached to scene objects, so they go to the component registry and not to the
    // catalog.
    ComponentTypes::Register<AndroidInputChecker, NativeDialogAndroidCallbackReceiver, DialogWindow, Interlude>();

    Catalog::RegisterTypes<GameCenterService, AndroidGooglePlayGameCenterService, AndroidGooglePlayGameCenterSetting,
                           IOSGameCenterService, IOSGameCenterSetting, StandaloneGameCenterService,
                           TestGameCenterService>();
    // A new build setting that the catalog is to name needs its class in this list.
    Catalog::RegisterTypes<StoreIdSetting, StoreVersionSetting, StoreApplicationIdentifierSetting, ReleaseTypeSetting,
                           DefineSetting, BuildPathSettings, NativeBuildSetting, PhysicsLayerGeneratorSettings,
                           AndroidBuildSetting, AndroidDependencySetting, AndroidKeystoreSetting>();
}

} // namespace Zeph
