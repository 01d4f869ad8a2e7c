#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "game/Sylva.h"

namespace Sylva {

/// The base of every listener interface of the event hub.
struct EventQueueInterface : virtual Referable {};

/// The heroine has entered a bubble.
struct IBubbleEnteredListener : EventQueueInterface {
    virtual void OnBubbleEntered(Vector3 position) = 0;
};

/// The heroine has left a bubble.
struct IBubbleExitedListener : EventQueueInterface {
    virtual void OnBubbleExited(Vector3 position) = 0;
};

/// The mirrored-camera setting has been applied.
struct ICameraInvertListener : EventQueueInterface {
    virtual void OnCameraInverted(bool isInverted) = 0;
};

/// The end gate has come into view.
struct IEndPointBecameVisibleListener : EventQueueInterface {
    virtual void OnEndPointBecameVisible() = 0;
};

/// The player starts the level over.
struct IGameRestartListener : EventQueueInterface {
    virtual void OnGameRestarted(bool needKill) = 0;
};

/// A finger presses in every frame that it is down, and releases once. Positions are in screen pixels.
struct IInputListener : EventQueueInterface {
    virtual void OnPointerPress(int touchID, Vector3 position, bool isGUIHit, float timeOfLastClick,
                                bool isHeldDown) = 0;
    virtual void OnPointerRelease(int touchID, Vector3 position, bool isGUIHit) = 0;
};

/// A key has gone down.
struct IKeyDownListener : EventQueueInterface {
    virtual void OnKeyDown(KeyCode key) = 0;
};

/// The heroine has reached the end gate.
struct ILevelEndListener : EventQueueInterface {
    virtual void OnLevelEnded(int levelNumber) = 0;
};

/// The player leaves a level for the main menu.
struct ILevelQuitListener : EventQueueInterface {
    virtual void OnLevelQuit(int levelNumber) = 0;
};

/// A level is built and running.
struct ILevelStartedListener : EventQueueInterface {
    virtual void OnLevelStarted(int levelNumber) = 0;
};

/// A light orb has been picked up.
struct ILightOrbPickupListener : EventQueueInterface {
    virtual void OnLightOrbPickup(Vector3 position) = 0;
};

/// Every object of the level is in place.
struct IMapLoadFinishListener : EventQueueInterface {
    virtual void OnMapLoadFinish() = 0;
};

/// A level has been chosen in the level selector.
struct IMapSelectedListener : EventQueueInterface {
    virtual void OnMapSelected(int levelNumber) = 0;
};

/// The heroine has fired a light blast.
struct IPlayerAttackListener : EventQueueInterface {
    virtual void OnPlayerAttack(Vector3 position) = 0;
};

/// The heroine has died.
struct IPlayerDiedListener : EventQueueInterface {
    virtual void OnPlayerDied(Vector3 position) = 0;
};

/// The heroine's running direction has been set.
struct IPlayerDirectionReversedListener : EventQueueInterface {
    virtual void OnPlayerDirectionReversed(bool isReversed) = 0;
};

/// The heroine has jumped.
struct IPlayerJumpedListener : EventQueueInterface {
    virtual void OnPlayerJumped(Vector3 position) = 0;
};

/// The heroine has landed.
struct IPlayerLandedListener : EventQueueInterface {
    virtual void OnPlayerLanded(Vector3 position) = 0;
};

/// Where the heroine is, in every frame.
struct IPlayerPositionChangedListener : EventQueueInterface {
    virtual void OnPositionChanged(Vector3 pos) = 0;
};

/// The heroine stands at the start or at a checkpoint again.
struct IPlayerRespawnListener : EventQueueInterface {
    virtual void OnPlayerRespawn(Vector3 newPlayerPos) = 0;
};

/// A refill has been paid with light.
struct IRefillWithLightListener : EventQueueInterface {
    virtual void OnRefillWithLight() = 0;
};

/// A refill has been paid with a video.
struct IRefillWithVideoListener : EventQueueInterface {
    virtual void OnRefillWithVideo() = 0;
};

/// A reward box has been picked up.
struct IRewardBoxPickupListener : EventQueueInterface {
    virtual void OnRewardBoxPickup(Vector3 position) = 0;
};

/// Another scene has become active.
struct ISceneChangedListener : EventQueueInterface {
    virtual void OnSceneChanged() = 0;
};

/// A teleport flower has been activated or deactivated.
struct ITeleportStateChangeListener : EventQueueInterface {
    virtual void OnTeleportStateChanged(bool state) = 0;
};

/// The new total of lives.
struct ITotalLifeChangedListener : EventQueueInterface {
    virtual void OnTotalLifeChanged(int amount) = 0;
};

/// The new total of light.
struct ITotalLightChangedListener : EventQueueInterface {
    virtual void OnTotalLightChanged(int amount) = 0;
};

/// The victory screen has closed.
struct IVictoryGUIHideListener : EventQueueInterface {
    virtual void OnVictoryGUIHide() = 0;
};

/// A video has doubled the level's reward.
struct IVictoryGUIX2WatchedListener : EventQueueInterface {
    virtual void OnVictoryGUIX2Watched(int newValue) = 0;
};

} // namespace Sylva
