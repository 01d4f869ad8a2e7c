/*
 * Carries a level through its stages. `Init` makes the heroine, the camera and the screens, then
 * has the map controller build the level. The map's finish event leads to `OnMapLoadFinish`, which
 * initialises those parts against the loaded map, starts the music and places the heroine.
 * `EndLevel` records the result and `Release` takes everything down again. The music fades share
 * one set of volume fields, and `isStarted` tells `Release` whether the parts were ever
 * initialised.
 */
#include "game/level/GameController.h"

#include "engine/scene/Templates.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "game/app/AppController.h"
#include "game/boss/MediumBossController.h"
#include "game/elements/MovingEnemyController.h"
#include "game/events/EventQueue.h"
#include "game/heroine/CameraController.h"
#include "game/heroine/PlayerController.h"
#include "game/level/LevelPools.h"
#include "game/level/MapDatabase.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/IngameGUIController.h"
#include "game/screens/PauseGUIController.h"
#include "game/screens/ProgressBarController.h"
#include "game/screens/SylvaProgressController.h"
#include "game/screens/TapToStartController.h"
#include "game/screens/VictoryScreenGUIController.h"
#include "game/tables/AudioManagerGenerated.h"
#include "game/tables/MapSettingsDatabase.h"
#include "game/tables/SylvaPathHelper.h"

namespace Sylva {
namespace {

/// Seconds that the music takes to fade in, and to fade out once the gate is in sight.
constexpr float TimeToStartMusic = 2.5f;
constexpr float TimeToEndMusic = 5;

} // namespace

void GameController::Init(AppController& app) {
    // Joined before `LoadMap` runs, because that call announces the finished map as its last step.
    EventQueue::MapLoadFinishListeners().Add(this);
    appc = &app;
    StarSystemC = std::make_unique<StarSystemController>();
    MapC = std::make_unique<MapController>();

    PlayerC = Instantiate(Templates::Get("Player")).GetComponent<PlayerController>();
    CameraC = Instantiate(Templates::Get("MainCam")).GetComponent<CameraController>();
    ProgressC = std::make_shared<SylvaProgressController>();
    ProgressBar = std::make_shared<ProgressBarController>();
    CreateScreens();
    DarkMatC = Instantiate(Templates::Get("DarkMatController"));

    currentMapSetting = MapSettingsDatabase::Instance().GetMapSetting(appc->CurrentLevel);
    // Checked before any level object is placed; later code such as `EndLevel` uses the pointer
    // without testing it.
    if (!currentMapSetting) throw DataError("It has no map settings.");
    // Makes this map the current one before loading, so that `GetCurrentSceneObjects` already
    // answers while the level is being built.
    MapC->Init();
    MapC->LoadMap(MapDatabase::GetMap(appc->CurrentLevel));
}

void GameController::CreateScreens() {
    ingameGUIC = IngameGUIController::CreateGUI(SylvaPathHelper::TEMPLATE_INGAMEGUI);
    ingameGUIC->Init(*this);
    ingameGUIC->ShowGUI(false);
    pauseGUIC = PauseGUIController::CreateGUI(SylvaPathHelper::TEMPLATE_PAUSEGUI);
    tapToStartC = TapToStartController::CreateGUI(SylvaPathHelper::TEMPLATE_TAPTOSTART);
    tapToStartC->GetTransform().SetSiblingIndex(0);
    tapToStartC->ShowGUI(false);
}

// These steps wait for the loaded map because they use what its objects registered: the star
// system takes the number of checkpoints, the progress display takes the interactables, and the
// boss is known only now.
void GameController::OnMapLoadFinish() {
    PlayerC->Init(*this);
    CameraC->Init(*this);
    StarSystemC->Init(static_cast<int>(MapC->CheckPoints.size()));
    StartProgressDisplays();
    // From here on `Release` has to release the parts. A level that throws while it is being built
    // does not get this far.
    isStarted = true;

    EventQueue::PlayerRespawnListeners().Add(this);
    EventQueue::EndPointBecameVisibleListeners().Add(this);
    EventQueue::NotifyOnCameraInverted(SylvaDataController::GetCameraInverted());

    currentMusic = AudioManagerGenerated::Assets_Resources_Music_in_game_wav.Play();
    if (currentMusic) {
        // Goes on from the time that the last `Release` stored in the app controller. The source
        // stays silent until the fade below raises it.
        currentMusic->SetTime(appc->InGameMusicTime);
        currentMusic->SetVolume(0);
    }

    Mbc = MapC->MediumBossC;
    if (Mbc) Mbc->Init(*this);

    CameraC->SetXModifier(CameraController::DefaultXModifier);
    PlayerC->Respawn(false, false);
    ProgressC->progressSylva->GetTransform().SetAsLastSibling();
    LerpToVolume(currentMusic, 0, AudioManager::MusicVolume(), TimeToStartMusic);
    FillLevelPools(*MapC);
    EventQueue::NotifyOnLevelStarted(appc->CurrentLevel);
}

// The surprise boxes that were switched on are among the interactables by now, so they get a
// marker too, while boxes that stayed hidden get none.
void GameController::StartProgressDisplays() {
    ProgressC->Init(*this, ingameGUIC->ProgressPlatform);
    for (const Ref<SceneObject>& object : MapC->Interactables) {
        ProgressC->AddInteractableObj(object);
    }
    ProgressBar->Init(*this, ingameGUIC->ProgressPlatform);
}

void GameController::OnEndPointBecameVisible() {
    isGateInSight = true;
    LerpToVolume(currentMusic, AudioManager::MusicVolume(), 0, TimeToEndMusic);
}

void GameController::OnPlayerRespawn(Vector3 newPlayerPos) {
    ResynchroniseEnemies(newPlayerPos);
    // The flag is cleared as it is read, so the music is raised once per sighting of the gate;
    // other respawns leave it alone. The fade starts from the present volume because the fade-out
    // may have been only partly done, and starting from zero would make the sound jump.
    if (std::exchange(isGateInSight, false) && currentMusic) {
        LerpToVolume(currentMusic, currentMusic->volume(), AudioManager::MusicVolume(), TimeToStartMusic);
    }
}

// All enemies get one clock, so that they stay in step with each other.
void GameController::ResynchroniseEnemies(Vector3 playerPosition) {
    // Without this, `front` would be called on an empty list.
    if (MapC->MapMECs.empty()) return;
    const Vector3 first = MapC->MapMECs.front()->GetTransform().Position();
    // The clock is the first enemy's lead over the heroine, x and y added together, divided by her
    // speed. With that enemy at (30, 2), her at (10, 0) and a speed of 11, the lead is 32 - 10 =
    // 22 and every clock is set to 2.
    const float lead = (first.x + first.y) - (playerPosition.x + playerPosition.y);
    for (const Ref<MovingEnemyController>& enemy : MapC->MapMECs) {
        enemy->time = lead / PlayerC->MoveSpeed;
    }
}

void GameController::LerpToVolume(Ref<AudioSourceComp> audioSource, float start, float end, float duration) {
    audioSourceToLerp = audioSource;
    LerpVolumeStart = start;
    LerpVolumeEnd = end;
    CBLerpToVolumeToken = CallbackManager::PeriodicCallback(this, MID_CBLERP_TO_VOLUME, duration);
}

void GameController::CBLerpToVolume(float time) {
    // The time serves as the fraction of the way between the volumes: from 0 to 0.8, a time of 0.5
    // gives 0.4. The source may be null, as when the music could not be played.
    if (audioSourceToLerp) audioSourceToLerp->SetVolume(Lerp(LerpVolumeStart, LerpVolumeEnd, time));
}

void GameController::EndLevel() {
    const int level = appc->CurrentLevel;
    // Read before `CalculateStars`, which saves the new count; the victory screen is given the old
    // one.
    const int previousStars = SylvaDataController::GetStars(currentMapSetting->MapID);
    ZephLogger::LogFormat("Endlevel mapID: {0}, previousStarCount: {1}", currentMapSetting->MapID, previousStars);
    StarSystemC->CalculateStars();

    VictoryScreenGUIController::Statics().needShow = true;
    VictoryScreenGUIController::Statics().previousStarCount = previousStars;
    VictoryScreenGUIController::Statics().sett = currentMapSetting;

    // The maximum keeps a replay from lowering the record: finishing level 3 after level 7 leaves
    // it at 7.
    SylvaDataController::SetCompletedLevels(std::max(SylvaDataController::GetCompletedLevels(), level));
    EventQueue::NotifyOnLevelEnded(level);
}

void GameController::Release() {
    // The scene lasts for another frame or two, in which she must not run on through what is released here.
    if (PlayerC) PlayerC->GetSceneObject().SetActive(false);

    // An earlier fade may still run beside the latest one, and the pool may hand the source to another sound.
    FreeTokens();
    audioSourceToLerp = nullptr;
    // The time must be read while the source still plays this music, so before the stop below.
    if (currentMusic) appc->InGameMusicTime = currentMusic->PlaybackTime();
    AudioSourceCompExtension::Stop(currentMusic);

    EventQueue::MapLoadFinishListeners().Remove(this);
    EventQueue::PlayerRespawnListeners().Remove(this);
    EventQueue::EndPointBecameVisibleListeners().Remove(this);

    if (std::exchange(isStarted, false)) {
        if (Mbc) Mbc->Release();
        StarSystemC->Release();
        ProgressC->Release();
        ProgressBar->Release();
        ingameGUIC->Release();
        CameraC->Release();
        PlayerC->Release();
        MapC->Release();
    }

    // Dropped only after the releases above, since the parts were given this controller and may
    // reach each other through it until then.
    Mbc = nullptr;
    DarkMatC = nullptr;
    ProgressC = nullptr;
    ProgressBar = nullptr;
    CameraC = nullptr;
    PlayerC = nullptr;
    MapC = nullptr;
}

} // namespace Sylva
