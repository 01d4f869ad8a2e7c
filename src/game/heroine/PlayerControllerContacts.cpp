/*
 * Reacts to what the heroine touches and to orders from outside such as a teleport, a chase or a
 * turn. Trigger contacts are passed to the component found on the other object, while a bubble or
 * the end gate takes over her motion through FollowTarget. The gate, a teleport and an attack all
 * leave a bubble through EnteredBubble, which keeps body, hair, animation and flags in step.
 * Changes that take time are split: the first call stores its goal in fields, and CallbackManager
 * runs the rest later.
 */
#include "engine/base/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/elements/Effects.h"
#include "game/elements/EndPoint.h"
#include "game/events/EventQueue.h"
#include "game/heroine/AnimController.h"
#include "game/heroine/CameraController.h"
#include "game/heroine/PlayerController.h"
#include "game/level/GameController.h"
#include "game/tables/AudioManagerGenerated.h"
#include "game/tables/Layers.h"

namespace Sylva {
namespace {

/// In a chase the camera hangs back, to show the boss.
constexpr float ChaseCameraX = -1;

// The result is a full rotation about the y axis, not a step added to the present one, so repeated
// calls with the same value change nothing.
Quaternion HalfTurnIf(bool turned) {
    return Euler({0, turned ? 180 : 0, 0});
}

} // namespace

void PlayerController::OnCollisionEnter2D(const Collision2D& collision) {
    if (auto* modifier = collision.Other.GetComponent<IMovementModifier>()) modifier->OnCollisionEnter(*this);
}

void PlayerController::OnTriggerExit2D(Collider2D& other) {
    if (auto* modifier = other.GetComponent<IMovementModifier>()) modifier->OnTriggerExit(*this);
}

void PlayerController::OnTriggerEnter2D(Collider2D& other) {
    // Her body stays where she died, and a bubble that drifts by must not pick it up.
    if (!isMoving) return;

    // A movement modifier is told first and does not end the method, so one object may be both a
    // modifier and a pickup. The gate and the ability modifiers count only on PICKUP_LAYER.
    if (auto* modifier = other.GetComponent<IMovementModifier>()) modifier->OnTriggerEnter(*this);
    if (auto* pickup = other.GetComponent<IInteractable>()) {
        pickup->OnPickup(*this);
    } else if (other.Layer() != Layers::PICKUP_LAYER) {
        return;
    } else if (other.GetComponent<EndPoint>()) {
        ReachEndGate(other.GetTransform());
    } else {
        other.GetSceneObject().ForEachComponent<IAbilityModifier>(
            [this](IAbilityModifier& ability) { ability.OnCollisionEnter(*this); });
    }
}

void PlayerController::ReachEndGate(Transform& gate) {
    // The flag is set and tested in one step, so a second contact with the gate cannot end the
    // level twice. From here on it also blocks input and loss of health.
    if (std::exchange(isGameEnding, true)) return;

    // This must come before the animation and FollowTarget below, because leaving a bubble calls
    // RunAndFall and may start the falling animation.
    if (isInBubble) EnteredBubble(false, nullptr);
    CloseLongJumpWindow();
    animController->StartAnimation(AnimController::DoubleJumpingState);
    movementC->FollowTarget(gate, CurrentVelocity);
    GrassParticle->SetEmissionEnabled(false);
    gamec->EndLevel();
}

// With state true, bubble must not be null, since its velocity is read at once. With state false
// the argument is ignored.
void PlayerController::EnteredBubble(bool state, IBubble* bubble) {
    // The field is replaced before the old bubble bursts, so it already holds the new value while
    // Burst runs. Going straight from one bubble into another bursts the first.
    if (const Ref<IBubble> previous = std::exchange(currentBubble, state ? bubble : nullptr)) previous->Burst();

    CloseLongJumpWindow();
    Body().SetKinematic(state);
    if (state) {
        const Vector2 velocity = currentBubble->Velocity();
        animController->StartAnimation(velocity == Vector2(0, 0) ? AnimController::BubbleIdleState
                                                                 : AnimController::DoubleJumpingContinousState);
        movementC->FollowTarget(currentBubble->Centre(), velocity);
        SetLanded(false);
    } else {
        RunAndFall();
        // Leaving a bubble counts as one jump used, so the next press can only be a double jump,
        // and only if she has that ability.
        jumpCount = 1;
        if (animController->CurrentState() != AnimController::RunningState) {
            animController->StartAnimation(AnimController::FallingState);
        }
    }

    ShowHair(!state);
    isInBubble = state;
    DarknessDetector->SetEnabled(!state);
    // The time spent in the bubble must not count towards the stuck check.
    UpdateCurrentStuckTime();
}

void PlayerController::Teleport(Vector3 pos) {
    if (!currentPlayer) return;

    PlayerController& player = *currentPlayer;
    // A bubble cannot follow her, and she would float on without it.
    if (player.isInBubble) player.EnteredBubble(false, nullptr);
    // DelayedTeleport takes no arguments, so the goal waits here until the next frame.
    Statics().teleportPos = pos;
    player.isCurrentlyTeleporting = true;
    AudioManagerGenerated::Assets_Resources_SFX_teleport_wav.Play();
    // The first effect marks the place she leaves, so it has to be spawned before her position
    // changes.
    TeleportEffectController::Spawn(player.Position());

    ResetPlayerVelocity();
    player.ShowHair(false);
    player.SetPlayerPosition(pos);
    player.DelayedTeleportToken = CallbackManager::CallNextFrame(&player, MID_DELAYED_TELEPORT, /*unscaled*/ false);
    UpdateCurrentStuckTime();
}

// Finishes what Teleport began one frame earlier: it sets the position again, shows the second
// effect at the goal and lets input through once more.
void PlayerController::DelayedTeleport() {
    SetPlayerPosition(Statics().teleportPos);
    TeleportEffectController::Spawn(Statics().teleportPos);
    ShowHair(isMoving);
    // A count of 2 falls to 1, which gives her a new double jump on arrival, while 0 stays 0 and
    // keeps the first jump.
    if (jumpCount != 0) jumpCount = 1;
    isCurrentlyTeleporting = false;
}

void PlayerController::ResetPlayerVelocity() {
    if (!currentPlayer) return;

    currentPlayer->SetPlayerVelocity({0, 0});
    currentPlayer->RunAndFall();
}

bool PlayerController::IsPlayerDirectionReversed() {
    return currentPlayer && currentPlayer->isReversed;
}

void PlayerController::SetPlayerDirectionReversed(bool value) {
    if (!currentPlayer) return;

    PlayerController& player = *currentPlayer;
    player.isReversed = value;
    // Taking the absolute value first makes the call repeatable: a speed of 5 becomes -5, and a
    // second call with true leaves it at -5.
    player.MoveSpeed = value ? -std::abs(player.MoveSpeed) : std::abs(player.MoveSpeed);
    player.GetTransform().SetRotation(HalfTurnIf(value));
    player.TurnAudioListener();
    EventQueue::NotifyOnPlayerDirectionReversed(value);
}

void PlayerController::SetBossPhase(bool val) {
    // The blend starts from the present speed and camera offset, so a phase that changes halfway
    // through the last blend goes on without a jump.
    initialSpeed = MoveSpeed;
    initialCameraX = CameraController::GetXModifier();
    speedToReachOverTime = val ? MoveSpeedWithBoss : PLAYER_DEFAULT_MOVESPEED;
    cameraXToSetOverTime = val ? ChaseCameraX : CameraController::DefaultXModifier;

    // Two blends at once would write MoveSpeed in turn, so the running one is cancelled.
    ChangeSpeedOverTimeToken.Cancel();
    ChangeSpeedOverTimeToken = CallbackManager::PeriodicCallback(this, MID_CHANGE_SPEED_OVER_TIME,
                                                                 BossPhaseChangeDuration, /*unscaled*/ false);
}

void PlayerController::ChangeSpeedOverTime(float progress) {
    MoveSpeed = Lerp(initialSpeed, speedToReachOverTime, progress);
    gamec->CameraC->SetXModifier(Lerp(initialCameraX, cameraXToSetOverTime, progress));
}

void PlayerController::SetPoisoned(bool value) {
    // A time of -1 stands for not poisoned.
    timeOfPoisoning = value ? Time::GameTime() : -1;
    CameraController::SetPoisoned(value);
    poisoned = value;
}

void PlayerController::Attack(Vector3 targetPos) {
    animController->Attack(targetPos);
    if (isInBubble) EnteredBubble(false, nullptr);
}

void PlayerController::OnCameraInverted(bool isInverted) {
    isPictureMirrored = isInverted;
    TurnAudioListener();
}

// SetPlayerDirectionReversed calls this after it has rotated her, so that the listener's own
// rotation is set last.
void PlayerController::TurnAudioListener() {
    // Left and right follow the picture, not the way she faces.
    audioListener->SetRotation(HalfTurnIf(isPictureMirrored));
}

} // namespace Sylva
