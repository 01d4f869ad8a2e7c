/*
 * Hands LoadingHandler the data singletons to preload and the scene names.
 */
#include "game/tables/LoadingHandlerGenerated.h"

#include "framework/content/languagemanager/LanguageManager.h"
#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "game/tables/ImageContainer.h"
#include "game/tables/LayerDatabase.h"
#include "game/tables/MapSettingsDatabase.h"
#include "game/tables/Shop.h"

namespace Sylva::LoadingHandlerGenerated {

// The pointers lead to the singletons themselves, so the caller must not delete them.
std::vector<IPreloadSingleton*> IPreloadSingletons() {
    return {&ImageContainer::Instance(), &LanguageManager::Instance(), &LayerDatabase::Instance(),
            &MapSettingsDatabase::Instance(), &Shop::Instance()};
}

void Initialize() {
    LoadingHandler::SetIPreloadSingletons(IPreloadSingletons());
    // Copied in array order, which has to match the SCENE_ enum: index 2 is MainMenu in both.
    LoadingHandler::SetScenes({Scenes.begin(), Scenes.end()});
}

} // namespace Sylva::LoadingHandlerGenerated
