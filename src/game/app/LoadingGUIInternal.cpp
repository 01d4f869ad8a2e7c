/*
 * Covers a scene switch with a fade and does the heavy work while nothing shows. Initialize fades
 * the cover in, and its end callback releases the old scene; OnFinish builds the new one, saves,
 * and fades the cover out. Both fades share isFadingInProgress, so they must not overlap.
 */
#include "game/app/LoadingGUIInternal.h"

#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "framework/runtime/routines/RoutineHandler.h"
#include "game/app/AppController.h"
#include "game/level/GameController.h"
#include "game/menu/MainMenuController.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/SylvaHelperMethods.h"
#include "game/tables/LoadingHandlerGenerated.h"

namespace Sylva {
namespace {

constexpr float FadeDuration = 0.25f;

bool IsActive(int scene) {
    return Scenes::Active().BuildIndex() == scene;
}

void ReleaseOldScene() {
    const AppController& app = AppController::Instance();
    // The active scene is still the old one here. The check matters because gamec keeps pointing
    // at the last level's controller after that level has been left.
    if (IsActive(LoadingHandlerGenerated::SCENE_GAMESCENE) && app.gamec) app.gamec->Release();
    PoolManagement::ObjectPool::ClearCache();
}

// LoadMainMenu ignores calls during a load, and this routine is started from within one, so it
// waits for the end of the switch.
Routine ReturnToMenu() {
    co_await WaitUntil(std::not_fn(LoadingHandler::IsLoading));
    AppController::Instance().LoadMainMenu();
}

void BuildNewScene() {
    AppController& app = AppController::Instance();
    // Cleared first, so that it stays false in the menu, in the story scenes and in a level that
    // fails to start.
    app.IsInGame = false;
    if (IsActive(LoadingHandlerGenerated::SCENE_MAINMENU)) {
        MainMenuController::Init();
    } else if (IsActive(LoadingHandlerGenerated::SCENE_GAMESCENE)) {
        app.IsInGame = app.StartLevel();
        if (!app.IsInGame) RoutineHandler::Run(ReturnToMenu());
    }
}

} // namespace

void LoadingGUIInternal::Describe(Fields<LoadingGUIInternal>& fields) {
    fields.Add("bgdim", &LoadingGUIInternal::bgdim);
    fields.Add("Emblem", &LoadingGUIInternal::Emblem);
}

void LoadingGUIInternal::LateUpdate() {
    // Squared, so that it has gone before the scene shows through.
    if (Emblem) Emblem->Alpha = bgdim->Alpha() * bgdim->Alpha();
}

Routine LoadingGUIInternal::Initialize() {
    return Fade(0, 1, MID_ON_FADE_IN_FINISH);
}

Routine LoadingGUIInternal::OnFinish() {
    Guarded(BuildNewScene);
    co_await NextFrame();
    SylvaDataController::SaveData();
    co_await Fade(1, 0, MID_ON_FADE_OUT_FINISH);
}

// Clearing the flag lets the loop in Fade end. Only the fade-in has further work, since the cover
// is opaque just then.
void LoadingGUIInternal::OnCallback(int methodID, float /*time*/) {
    isFadingInProgress = false;
    if (methodID == MID_ON_FADE_IN_FINISH) ReleaseOldScene();
}

Routine LoadingGUIInternal::Fade(float from, float to, int endMethodID) {
    // Set before the fade is started, so that it cannot overwrite the clearing done by the end
    // callback.
    isFadingInProgress = true;
    SylvaHelperMethods::FadeToValue(bgdim, FadeDuration, from, to, this, endMethodID);
    while (isFadingInProgress) {
        co_await NextFrame();
    }
}

} // namespace Sylva
