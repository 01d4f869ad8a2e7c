/*
 * Starts the application's lasting services once, then switches between the menu, levels and the
 * outro. The load methods only ask GameManager for a scene; the level itself is built later by
 * StartLevel, which reads the CurrentLevel stored by LoadLevel. Requests made during a load are
 * dropped, not queued, so a caller that must succeed waits first. Pausing the application saves
 * the data and, in a running level, opens the pause screen.
 */
#include "game/app/AppController.h"

#include "engine/Application.h"
#include "engine/platform/Screen.h"
#include "framework/content/audio/AudioManager.h"
#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "framework/runtime/routines/GameManager.h"
#include "framework/runtime/routines/RoutineHandler.h"
#include "framework/services/android/AndroidInputProxy.h"
#include "framework/services/pushmanager/PushManager.h"
#include "framework/services/ratehelper/RateHelper.h"
#include "framework/utilities/files/FileHelper.h"
#include "framework/utilities/files/PathHelper.h"
#include "game/app/InputController.h"
#include "game/level/GameController.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/AndroidBackGUI.h"
#include "game/screens/PauseGUIController.h"
#include "game/screens/Rewards.h"
#include "game/tables/LanguageManagerGenerated.h"
#include "game/tables/LoadingHandlerGenerated.h"
#include "game/tables/SylvaPathHelper.h"

#include <optional>

namespace Sylva {
namespace {

using namespace LoadingHandlerGenerated;

/// Nobody is asked to rate the game before completing more levels than this.
constexpr int LevelsBeforeRating = 5;
/// In the project's library folder, where a level editor notes the number of the level that it has open.
constexpr const char* MapEditorInfoFile = "/MapEditorInfo.txt";

// Counts the days from the moment of the call: if this runs on a Monday, the reminders fall on
// Tuesday, Thursday and the next Monday. The texts come from getters called here, so they are
// fetched at scheduling time and not at start-up.
void ScheduleReminders() {
    using namespace LanguageManagerGenerated;
    const auto remind = [](TextGetter title, TextGetter body, int days) {
        constexpr int Badge = 1;
        PushManager::ScheduleLocalNotification(title(), body(), DateTime::UtcNow() + TimeSpan::FromDays(days), Badge);
    };

    ZephLogger::Log("Setting up notifications");
    remind(get_push_day_1_title, get_push_day_1_description, 1);
    remind(get_push_day_2_title, get_push_day_2_description, 3);
    remind(get_push_day_3_title, get_push_day_3_description, 7);
}

} // namespace

void AppController::AppControllerInit() {
    // The exchange sets the flag and yields its old value, so a second call returns before it can
    // add the handlers below twice.
    if (std::exchange(Instance().Initialized, true)) return;

    // The window follows the refresh rate of whichever display it is on.
    Application::SetTargetFrameRate(0);
    Screen::SetKeepsAwake(true);
    // The volumes and the start count come from the save, so this runs after the logo scene has
    // finished authentication.
    AudioManager::SetMusicVolume(SylvaDataController::GetMusicVolume());
    AudioManager::SetSoundEffectsVolume(SylvaDataController::GetSoundVolume());
    InputController::Instance().Init();

    RoutineHandler::OnApplicationPauseEvent().Add([](bool pausing) { Instance().OnApplicationPause(pausing); });
    RoutineHandler::OnApplicationQuitEvent().Add(SylvaDataController::SaveData);
    SylvaDataController::SaveOwedRewards(Rewards::Outstanding);
    GameManager::OnBeforeLevelLoaded().Add(PoolManagement::ObjectPool::ClearCache);
    RegisterLocalNotification();
    // Stays at the type's maximum instead of wrapping round.
    AddSaturating(SylvaDataController::GetSylvaData().GameStartCount, 1);
    AndroidInputChecker::Statics().OnBackButtonPressed = ShowAndroidCloseDialogue;
}

// Each call adds one more handler, and with it a second set of reminders, so AppControllerInit
// calls it just once.
void AppController::RegisterLocalNotification() {
    PushManager::OnRegisterNotifications().Add(ScheduleReminders);
}

void AppController::ShowAndroidCloseDialogue() {
    // Made now, the dialog would bring a canvas into the loading scene, and the next level's HUD would go with that.
    if (LoadingHandler::IsLoading()) return;
    AndroidBackGUI::CreateGUI(SylvaPathHelper::TEMPLATE_ANDROIDGUI).ShowGUI(true);
}

void AppController::SetDefaultTimeScale() {
    GameManager::SetDefault();
}

// Only these three factors are removed. A new time effect that belongs to a level needs its key in
// this list, or it would outlast the level's end.
void AppController::EndTimeEffects() {
    for (const int effect : {TIMESCALE_TELEPORTFLOWER, TIMESCALE_POISONMUSHROOM, TIMESCALE_DEBUGTIMEWARP}) {
        GameManager::RemoveTimeScaleModifier(effect);
    }
}

void AppController::LoadMainMenu() {
    if (LoadingHandler::IsLoading()) return;
    GameManager::LoadLevel(SCENE_MAINMENU);
    SetDefaultTimeScale();
    // The comparison is strict: with 5 completed levels nothing is asked, with 6 the rating helper
    // gets its first try.
    if (SylvaDataController::GetCompletedLevels() > LevelsBeforeRating) RateHelper::TryToFire();
}

void AppController::LoadLevel(int LevelNumber) {
    if (LoadingHandler::IsLoading()) return;
    // Set after the loading check, so a dropped request cannot change the number of the level
    // being loaded.
    CurrentLevel = LevelNumber;
    GameManager::LoadLevel(SCENE_GAMESCENE);
}

void AppController::LoadOutro() {
    if (!LoadingHandler::IsLoading()) GameManager::LoadLevel(SCENE_OUTRO);
}

// Builds a fresh controller for each attempt. If Init throws a standard exception, the half-built
// level is released here and the caller decides where to go; gamec still points at that controller
// afterwards.
bool AppController::StartLevel() {
    gamec = std::make_shared<GameController>();
    try {
        gamec->Init(*this);
        return true;
    } catch (const std::exception& exception) {
        ZephLogger::LogError(Format("Level {0} cannot be played. {1}", CurrentLevel, exception.what()));
        gamec->Release();
        return false;
    }
}

void AppController::ClearGameScene() {
    ZephLogger::Log("ClearScene");
    const Scene* scene = Engine::Scenes::Find(SCENE_GAMESCENE);
    // Destruction has to be immediate, because the loop ends only when the list of roots is empty.
    // Taking the last root each time avoids keeping an index or iterator into a list that shrinks.
    while (scene && !scene->Roots().empty()) {
        DestroyImmediate(*scene->Roots().back());
    }
}

// Plays the noted level in the scene that is already open, without a scene switch. A failed read
// and a text that is no number are both logged, and both leave CurrentLevel and IsInGame as they
// were.
void AppController::StartOnGameScene() {
    const std::string path = PathHelper::LibraryDir() + MapEditorInfoFile;
    std::optional<int> level;
    try {
        // An editor may have followed the number with a line break.
        level = ParseNumber<int>(FileHelper::ReadAllText(path));
        if (!level) ZephLogger::LogError(path + " holds no level number.");
    } catch (const std::exception& exception) {
        ZephLogger::LogError(Format("The level editor's note cannot be read. {0}", exception.what()));
    }
    if (!level) return;

    CurrentLevel = *level;
    IsInGame = StartLevel();
}

void AppController::OnApplicationPause(bool pausing) {
    if (!pausing) return;
    // Saving is skipped while a video is being watched, but the pause screen below is still shown
    // in that case.
    if (!IsWatchingVideo) SylvaDataController::SaveData();
    if (IsInGame && PauseGUIController::currentGUI) PauseGUIController::currentGUI->ShowGUI(true);
}

} // namespace Sylva
