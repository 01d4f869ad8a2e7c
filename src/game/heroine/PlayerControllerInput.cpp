/*
 * Turns touches and keys into jumps, long jumps, glides and falls. One finger leads at a time: its
 * press goes to BeginTouch, its held events to HoldTouch, and its release ends the move through
 * ResetPlayerMovement. The value of jumpCount decides what a press means, and canUseLJ decides
 * whether holding on lengthens the jump or waits for a glide. The long jump window is closed by a
 * timer, a release, a bubble or the end gate, whichever comes first.
 */
#include "engine/base/Time.h"
#include "framework/runtime/routines/GameManager.h"
#include "game/app/AppController.h"
#include "game/events/EventQueue.h"
#include "game/heroine/AnimController.h"
#include "game/heroine/PlayerController.h"
#include "game/level/MapController.h"
#include "game/screens/RewardController.h"
#include "game/screens/ShowTapAlertGUIController.h"

namespace Sylva {
namespace {

/// A long jump may be held this much longer than `LongJumpDuration`.
constexpr float LongJumpGrace = 0.1f;
/// How long after a jump a finger that is still down starts a glide.
constexpr float GlideDelay = 0.3f;
constexpr float DebugTimeWarp = 0.25f;

bool IsTapAlertShowing() {
    const Ref<ShowTapAlertGUIController> alert = ShowTapAlertGUIController::currentGUI;
    return alert && alert->isActive;
}

void ToggleTimeWarp() {
    const bool isPresent = GameManager::GetTimeScaleModifier(AppController::TIMESCALE_DEBUGTIMEWARP).has_value();
    GameManager::ChangeTimeScaleModifier(AppController::TIMESCALE_DEBUGTIMEWARP, isPresent ? 1 : DebugTimeWarp);
}

} // namespace

bool PlayerController::CanTakeInput() const {
    return isMoving && !IsPlayerMovementPaused() && !isGameEnding && !isDead && !isInBubble && !isCurrentlyTeleporting;
}

void PlayerController::OnPointerPress(int touchID, Vector3, bool isGUIHit, float timeOfLastClick, bool isHeldDown) {
    // While one finger holds mainID, events from the others are dropped until it is released.
    if (!movementC || (mainID != NoTouch && mainID != touchID)) return;

    // The alert asks for a jump, so it must get one wherever it has stopped her.
    const bool isAlertShowing = IsTapAlertShowing();
    // In the air the count may be 1 or more. Back at 0, the press takes the first-jump branch of
    // BeginTouch.
    if (isAlertShowing && !isLanded) jumpCount = 0;

    if (!isGUIHit || isAlertShowing) {
        mainID = touchID;
        if (!isHeldDown) {
            wasGUIHit = isGUIHit;
            BeginTouch(isAlertShowing);
        } else if (CanTakeInput()) {
            HoldTouch(timeOfLastClick);
        }
    }
    if (IsPlayerMovementPaused() && !isAlertShowing) ResetPlayerMovement();
}

void PlayerController::OnPointerRelease(int touchID, Vector3, bool) {
    if (touchID != mainID) return;

    mainID = NoTouch;
    // A press that landed on the GUI during the alert still has to be ended, even if input has
    // been blocked since.
    if (movementC && (CanTakeInput() || wasGUIHit)) {
        ResetPlayerMovement();
        wasGUIHit = false;
    }
}

void PlayerController::BeginTouch(bool isTapAlertShowing) {
    if (!CanTakeInput() && !isTapAlertShowing) {
        // This press only bursts the bubble and is not a jump itself.
        if (isInBubble) EnteredBubble(false, nullptr);
        return;
    }

    // The count goes up even when no jump follows. Presses find 0, then 1, then 2: a jump, a
    // double jump if she has it, then nothing.
    const int jumpsUsed = jumpCount++;
    if (jumpsUsed == 0) {
        EventQueue::NotifyOnPlayerJumped(Position());
        SetLanded(false);
        movementC->Jump();
        animController->StartAnimation(AnimController::JumpingState);
        if (HasAbilityLongJump) {
            CloseLongJumpWindow();
            canUseLJ = true;
            // The start is set in the future, so the countdown begins at -0.1. After a jump at
            // 10.0 the window closes at 10.1 plus LongJumpDuration.
            timeOfLongJump = Time::GameTime() + LongJumpGrace;
            LongJumpCountdownToken = CallbackManager::OnUpdate(this, MID_LONG_JUMP_COUNTDOWN, /*unscaled*/ false);
        }
    } else if (jumpsUsed == 1 && HasAbilityDoubleJump) {
        EventQueue::NotifyOnPlayerJumped(Position());
        movementC->DoubleJump();
        animController->StartAnimation(AnimController::DoubleJumpingState);
        timeOfDJ = Time::GameTime();
    }
}

void PlayerController::HoldTouch(float timeOfLastClick) {
    if (canUseLJ) {
        movementC->LongJump();
        return;
    }
    // The delay runs from the latest jump: from the press if one jump is used, otherwise from the
    // double jump. After a double jump at 5.0, gliding can begin at 5.3.
    if (Time::GameTime() - (jumpCount == 1 ? timeOfLastClick : timeOfDJ) < GlideDelay) return;

    if (HasAbilityGlide && !isLanded) {
        movementC->Glide();
        animController->StartAnimation(AnimController::GlidingState);
    } else if (animController->CurrentState() != AnimController::RunningState) {
        animController->StartAnimation(AnimController::FallingState);
    }
}

void PlayerController::ResetPlayerMovement() {
    // The window is closed before the early return, so that no countdown is left to call IdleY
    // while something else holds her.
    CloseLongJumpWindow();
    // A bubble and the gate hold on to her whatever the finger does.
    if (isInBubble || isGameEnding) return;

    RunAndFall();
    animController->StartAnimation(isLanded ? AnimController::RunningState : AnimController::FallingState);
}

// Runs on each update while the window is open, and ends the rise even if the finger stays down.
void PlayerController::LongJumpCountdown() {
    if (Time::GameTime() - timeOfLongJump < LongJumpDuration) return;

    CloseLongJumpWindow();
    movementC->IdleY();
}

// Both halves must go together: the flag stops HoldTouch from calling LongJump, and the token
// stops the countdown. Callers use it whether or not a window is open.
void PlayerController::CloseLongJumpWindow() {
    canUseLJ = false;
    LongJumpCountdownToken.Cancel();
}

void PlayerController::OnKeyDown(KeyCode key) {
    // Keys are compared as character codes, so these are the lower-case letters. The case 'e' only
    // marks her as dead and does not call KillPlayer itself.
    switch (static_cast<int>(key)) {
    case 'b': return RewardController::Instance().CreateSurpriseBox(std::nullopt, {}, {}, false);
    case 'c': return Teleport(Map().EndPoint);
    case 'e': isDead = true; return;
    case 'q': return AppController::ShowAndroidCloseDialogue();
    case 'r': return SetPlayerDirectionReversed(!isReversed);
    case 'x': return ToggleTimeWarp();
    }
}

} // namespace Sylva
