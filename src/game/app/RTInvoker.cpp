/*
 * Brings the game up in a fixed order: component types, serializers and data tables, the logo
 * scene, then the lasting services. Boot runs it all once.
 */
#include "game/app/RTInvoker.h"

#include "framework/content/catalog/CatalogAtlasLoader.h"
#include "framework/content/languagemanager/LanguageManager.h"
#include "framework/content/uitools/SharedEventSystem.h"
#include "framework/runtime/routines/GameManager.h"
#include "framework/runtime/routines/RoutineHandler.h"
#include "framework/services/android/AndroidInputProxy.h"
#include "framework/services/nativedialog/NativeDialogAndroidClient.h"
#include "framework/services/pushmanager/PushManager.h"
#include "framework/services/ratehelper/RateHelper.h"
#include "framework/storage/storagemanager/StorageManager.h"
#include "game/GameComponents.h"
#include "game/app/SylvaAnalytics.h"
#include "game/tables/ByteSerializerRegistration.h"
#include "game/tables/LoadingHandlerGenerated.h"

namespace Sylva::RTInvoker {

void Boot() {
    // Comes before the scene load, since a scene can only use behaviours that are already
    // registered.
    RegisterGameComponents();
    CatalogAtlasLoader::Init();
    OnBSL();
    Scenes::LoadNow(LoadingHandlerGenerated::Scenes[LoadingHandlerGenerated::SCENE_LOGO]);
    OnASL();
}

void OnBSL() {
    // The second call reads the data files, which takes every registration of the first.
    ByteSerializerRegistration::RegisterAll();
    LoadingHandlerGenerated::Initialize();
}

// The logo's task later ends in AppControllerInit, which adds handlers to RoutineHandler,
// PushManager and GameManager. A service that it hooks into belongs in this list.
void OnASL() {
    RoutineHandler::Initialize();
    SharedEventSystem::Initilize();
    RateHelper::Init();
    PushManager::Init();
    NativeDialogAndroidClient::RegisterInterface();
    LanguageManager::Init();
    StorageManager::Init();
    GameManager::Init();
    AndroidInputProxy::InitializePlugin();
    SylvaAnalytics::Initialize();
}

} // namespace Sylva::RTInvoker
