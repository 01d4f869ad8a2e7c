#pragma once

#include "framework/runtime/behaviours/BasicSingleton.h"
#include "game/Sylva.h"

#include <memory>

namespace Sylva {

class GameController;

/// Holds what outlasts a scene, and is the one way from the menu to a level or the outro and back.
class AppController final : public BasicSingleton<AppController> {
public:
    // The keys of the game's time-scale factors.
    static constexpr int TIMESCALE_PAUSE = 10;
    static constexpr int TIMESCALE_TAPTOSTART = 11;
    static constexpr int TIMESCALE_TELEPORTFLOWER = 12;
    static constexpr int TIMESCALE_POISONMUSHROOM = 13;
    static constexpr int TIMESCALE_OUTOFLIVES = 14;
    static constexpr int TIMESCALE_ABILITYGAINED = 15;
    static constexpr int TIMESCALE_REWARDGAINED = 16;
    static constexpr int TIMESCALE_DEBUGTIMEWARP = 17;
    static constexpr int TIMESCAKE_ANDROIDCLOSEDIALOGUE = 18;
    static constexpr int TIMESCALE_BUY_LIGHT_INGAME = 20;

    static constexpr int MAXIMUM_AVAILABLE_LEVELS = 26;
    static constexpr int LIGHT_BLAST_COST = 5;

    /// Applies the saved settings and hooks the game to the application's events. Only the first call counts.
    static void AppControllerInit();
    /// From now on, going to the background schedules the three reminders.
    static void RegisterLocalNotification();
    /// The back button's action. It is ignored while a scene loads.
    static void ShowAndroidCloseDialogue();
    static void SetDefaultTimeScale();
    /// Undoes what the level has done to time, and leaves the hold of any open screen.
    static void EndTimeEffects();

    // Each of these is ignored while a scene loads.
    void LoadMainMenu();
    void LoadLevel(int LevelNumber);
    void LoadOutro();

    /// Builds the current level in the active scene. False, with the reason logged, when it cannot be played.
    bool StartLevel();

    // For a level editor.
    void ClearGameScene();
    void StartOnGameScene();

    /// The controller of the latest level.
    std::shared_ptr<GameController> gamec;
    int CurrentLevel = 0;
    bool IsInGame = false;
    bool IsWatchingVideo = false;
    /// Where the music stopped in the last level, and goes on in the next.
    float InGameMusicTime = 0;

private:
    void OnApplicationPause(bool pausing);

    bool Initialized = false;
};

} // namespace Sylva
