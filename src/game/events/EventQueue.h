/*
 * Gives every game-wide event a pair of stateless function objects, one that returns its listener
 * list and one or two that call the listeners on it. Both kinds reach the same list through
 * ListenersOf, because a Notifier reads the interface out of the type of its member pointer, so
 * nothing has to be set up first. A notification runs at once in the caller, newest listener
 * first, and is over when the call returns. The lists outlast scenes, so a listener that lives on
 * stays subscribed until it is removed.
 */
#pragma once

#include "game/events/ListenerList.h"
#include "game/events/Listeners.h"

/// The one place where game-wide events are announced:
///
///     EventQueue::PlayerDiedListeners().Add(this);
///     EventQueue::NotifyOnPlayerDied(position);
namespace Sylva::EventQueue {

inline constexpr ListenersOf<IBubbleEnteredListener> BubbleEnteredListeners;
// The member pointer must name a method that the interface itself declares. An inherited one would
// carry the base in its type, and the call would go to the base's list.
inline constexpr Notifier<&IBubbleEnteredListener::OnBubbleEntered> NotifyOnBubbleEntered;

inline constexpr ListenersOf<IBubbleExitedListener> BubbleExitedListeners;
inline constexpr Notifier<&IBubbleExitedListener::OnBubbleExited> NotifyOnBubbleExited;

inline constexpr ListenersOf<ICameraInvertListener> CameraInvertListeners;
inline constexpr Notifier<&ICameraInvertListener::OnCameraInverted> NotifyOnCameraInverted;

inline constexpr ListenersOf<IEndPointBecameVisibleListener> EndPointBecameVisibleListeners;
inline constexpr Notifier<&IEndPointBecameVisibleListener::OnEndPointBecameVisible> NotifyOnEndPointBecameVisible;

inline constexpr ListenersOf<IGameRestartListener> GameRestartListeners;
inline constexpr Notifier<&IGameRestartListener::OnGameRestarted> NotifyOnGameRestarted;

// Two operations share this list, so one Add subscribes to presses and releases alike, and one
// Remove ends both. A listener removed while a finger is down hears no release for it.
inline constexpr ListenersOf<IInputListener> InputListeners;
inline constexpr Notifier<&IInputListener::OnPointerPress> NotifyOnPointerPress;
inline constexpr Notifier<&IInputListener::OnPointerRelease> NotifyOnPointerRelease;

inline constexpr ListenersOf<IKeyDownListener> KeyDownListeners;
inline constexpr Notifier<&IKeyDownListener::OnKeyDown> NotifyOnKeyDown;

inline constexpr ListenersOf<ILevelEndListener> LevelEndListeners;
inline constexpr Notifier<&ILevelEndListener::OnLevelEnded> NotifyOnLevelEnded;

inline constexpr ListenersOf<ILevelQuitListener> LevelQuitListeners;
inline constexpr Notifier<&ILevelQuitListener::OnLevelQuit> NotifyOnLevelQuit;

// Nothing is replayed: a listener added after the announcement hears only the next one.
inline constexpr ListenersOf<ILevelStartedListener> LevelStartedListeners;
inline constexpr Notifier<&ILevelStartedListener::OnLevelStarted> NotifyOnLevelStarted;

inline constexpr ListenersOf<ILightOrbPickupListener> LightOrbPickupListeners;
inline constexpr Notifier<&ILightOrbPickupListener::OnLightOrbPickup> NotifyOnLightOrbPickup;

inline constexpr ListenersOf<IMapLoadFinishListener> MapLoadFinishListeners;
inline constexpr Notifier<&IMapLoadFinishListener::OnMapLoadFinish> NotifyOnMapLoadFinish;

inline constexpr ListenersOf<IMapSelectedListener> MapSelectedListeners;
inline constexpr Notifier<&IMapSelectedListener::OnMapSelected> NotifyOnMapSelected;

inline constexpr ListenersOf<IPlayerAttackListener> PlayerAttackListeners;
inline constexpr Notifier<&IPlayerAttackListener::OnPlayerAttack> NotifyOnPlayerAttack;

inline constexpr ListenersOf<IPlayerDiedListener> PlayerDiedListeners;
// Each listener gets its own copy of the position, so none can change it for the next.
inline constexpr Notifier<&IPlayerDiedListener::OnPlayerDied> NotifyOnPlayerDied;

inline constexpr ListenersOf<IPlayerDirectionReversedListener> PlayerDirectionReversedListeners;
inline constexpr Notifier<&IPlayerDirectionReversedListener::OnPlayerDirectionReversed> NotifyOnPlayerDirectionReversed;

inline constexpr ListenersOf<IPlayerJumpedListener> PlayerJumpedListeners;
inline constexpr Notifier<&IPlayerJumpedListener::OnPlayerJumped> NotifyOnPlayerJumped;

inline constexpr ListenersOf<IPlayerLandedListener> PlayerLandedListeners;
inline constexpr Notifier<&IPlayerLandedListener::OnPlayerLanded> NotifyOnPlayerLanded;

// CameraController runs its look-ahead, zoom and follow once per announcement, so a second one in
// the same frame would advance the smoothing twice.
inline constexpr ListenersOf<IPlayerPositionChangedListener> PlayerPositionChangedListeners;
inline constexpr Notifier<&IPlayerPositionChangedListener::OnPositionChanged> NotifyOnPositionChanged;

// Which listener is put back first depends on the order in which they were added, so none can
// count on another having been reset already.
inline constexpr ListenersOf<IPlayerRespawnListener> PlayerRespawnListeners;
inline constexpr Notifier<&IPlayerRespawnListener::OnPlayerRespawn> NotifyOnPlayerRespawn;

inline constexpr ListenersOf<IRefillWithLightListener> RefillWithLightListeners;
inline constexpr Notifier<&IRefillWithLightListener::OnRefillWithLight> NotifyOnRefillWithLight;

inline constexpr ListenersOf<IRefillWithVideoListener> RefillWithVideoListeners;
inline constexpr Notifier<&IRefillWithVideoListener::OnRefillWithVideo> NotifyOnRefillWithVideo;

inline constexpr ListenersOf<IRewardBoxPickupListener> RewardBoxPickupListeners;
inline constexpr Notifier<&IRewardBoxPickupListener::OnRewardBoxPickup> NotifyOnRewardBoxPickup;

inline constexpr ListenersOf<ISceneChangedListener> SceneChangedListeners;
inline constexpr Notifier<&ISceneChangedListener::OnSceneChanged> NotifyOnSceneChanged;

// The bool tells activation from deactivation, so one list serves both, whereas entering and
// leaving a bubble have a list each.
inline constexpr ListenersOf<ITeleportStateChangeListener> TeleportStateChangeListeners;
inline constexpr Notifier<&ITeleportStateChangeListener::OnTeleportStateChanged> NotifyOnTeleportStateChanged;

inline constexpr ListenersOf<ITotalLifeChangedListener> TotalLifeChangedListeners;
inline constexpr Notifier<&ITotalLifeChangedListener::OnTotalLifeChanged> NotifyOnTotalLifeChanged;

inline constexpr ListenersOf<ITotalLightChangedListener> TotalLightChangedListeners;
inline constexpr Notifier<&ITotalLightChangedListener::OnTotalLightChanged> NotifyOnTotalLightChanged;

inline constexpr ListenersOf<IVictoryGUIHideListener> VictoryGUIHideListeners;
inline constexpr Notifier<&IVictoryGUIHideListener::OnVictoryGUIHide> NotifyOnVictoryGUIHide;

inline constexpr ListenersOf<IVictoryGUIX2WatchedListener> VictoryGUIX2WatchedListeners;
inline constexpr Notifier<&IVictoryGUIX2WatchedListener::OnVictoryGUIX2Watched> NotifyOnVictoryGUIX2Watched;

} // namespace Sylva::EventQueue
