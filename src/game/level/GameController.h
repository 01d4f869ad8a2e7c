#pragma once

#include "framework/runtime/callbackmanager/CallbackReceiver.h"
#include "game/level/MapController.h"
#include "game/level/StarSystemController.h"

namespace Zeph {
class AudioSourceComp;
}

namespace Sylva {

class AppController;
class CameraController;
class IngameGUIController;
class PauseGUIController;
class PlayerController;
class ProgressBarController;
class SylvaProgressController;
class TapToStartController;
struct MapSettings;

/// Runs one level, and is the hub through which its parts reach each other.
class GameController final : public CallbackReceiver,
                             public IPlayerRespawnListener,
                             public IMapLoadFinishListener,
                             public IEndPointBecameVisibleListener {
public:
    enum { MID_CBLERP_TO_VOLUME };

    /// Builds and starts the app's current level. Throws when that level cannot be played.
    void Init(AppController& app);
    /// The heroine has reached the gate: records the stars and the progress.
    void EndLevel();
    /// The level's scene is about to go.
    void Release();

    /// Fades a source on unscaled time. A fade that is still running goes on to its own end, but with this source and
    /// these volumes.
    void LerpToVolume(Ref<AudioSourceComp> audioSource, float start, float end, float duration);

    void OnMapLoadFinish() override;
    void OnPlayerRespawn(Vector3 newPlayerPos) override;
    void OnEndPointBecameVisible() override;
    void OnCallback(int /*methodID*/, float time) override { CBLerpToVolume(time); }

    Ref<PlayerController> PlayerC;
    Ref<CameraController> CameraC;
    /// Null in a level without a boss.
    Ref<MediumBossController> Mbc;
    Ref<SceneObject> DarkMatC;
    std::unique_ptr<MapController> MapC;
    std::unique_ptr<StarSystemController> StarSystemC;
    std::shared_ptr<SylvaProgressController> ProgressC;
    std::shared_ptr<ProgressBarController> ProgressBar;
    /// Owned by the map settings database.
    const MapSettings* currentMapSetting = nullptr;

    Ref<TapToStartController> tapToStartC;
    Ref<IngameGUIController> ingameGUIC;
    Ref<PauseGUIController> pauseGUIC;

    Token CBLerpToVolumeToken{this};

private:
    void CBLerpToVolume(float time);
    void CreateScreens();
    void StartProgressDisplays();
    void ResynchroniseEnemies(Vector3 playerPosition);

    AppController* appc = nullptr;
    Ref<AudioSourceComp> currentMusic;
    Ref<AudioSourceComp> audioSourceToLerp;
    float LerpVolumeStart = 0;
    float LerpVolumeEnd = 0;
    bool isGateInSight = false;
    bool isStarted = false;
};

} // namespace Sylva
