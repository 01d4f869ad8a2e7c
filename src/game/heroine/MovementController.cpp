/*
 * Picks the horizontal and the vertical strategy that drive the heroine by pointing at members it
 * owns; PlayerController calls the two current ones in its update. Switching one axis leaves the
 * other alone, so a run carries on through a jump. Both pointers start null, so each axis needs a
 * strategy before the first update.
 */
#include "game/heroine/MovementController.h"

#include "game/heroine/PlayerController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {

void MovementController::Init(PlayerController& player) {
    PlayerC = player;
}

void MovementController::Run() {
    Use(runXVelocityModifier);
}

void MovementController::IdleX() {
    Use(idleXVelocityModifier);
}

void MovementController::IdleY() {
    Use(idleYVelocityModifier);
}

void MovementController::Jump() {
    Use(jumpYVelocityModifier);
    // Use only sets the pointer, so each jump is started here, even when the jump strategy is
    // already current.
    jumpYVelocityModifier.Activated();
    AudioManagerGenerated::Assets_Resources_SFX_sylva_jump_wav.Play();
}

void MovementController::LongJump() {
    Use(longJumpYVelocityModifier);
}

void MovementController::Glide() {
    // Bypasses Use, which would stop the parachute sound; a repeated call keeps the one already
    // held.
    CurrentXVelocityModifier = &glideXVelocityModifier;
    CurrentYVelocityModifier = &glideYVelocityModifier;
    if (!parachuteSound) parachuteSound = AudioManagerGenerated::Assets_Resources_SFX_sylva_parachute_wav.Play();
}

void MovementController::FollowTarget(Transform& target, Vector2 speed) {
    bubbleXVelocityModifier.SetTarget(target, speed.x);
    bubbleYVelocityModifier.SetTarget(target, speed.y);
    Use(bubbleXVelocityModifier);
    Use(bubbleYVelocityModifier);
}

void MovementController::PauseMovement() {
    Use(stoppedXVelocityModifier);
    Use(stoppedYVelocityModifier);
}

void MovementController::OnJumpFlower() {
    Use(flowerJumpYVelocityModifier);
}

void MovementController::StopLoopedMovementSounds() {
    // Emptying the reference lets the next glide start the sound anew.
    AudioSourceCompExtension::Stop(std::exchange(parachuteSound, nullptr));
}

bool MovementController::OverridesGravity() const {
    // A new vertical strategy counts as overriding gravity unless it is listed here.
    return CurrentYVelocityModifier != &idleYVelocityModifier && CurrentYVelocityModifier != &jumpYVelocityModifier;
}

void MovementController::Use(IXVelocityModifier& modifier) {
    StopLoopedMovementSounds();
    CurrentXVelocityModifier = &modifier;
}

void MovementController::Use(IYVelocityModifier& modifier) {
    StopLoopedMovementSounds();
    CurrentYVelocityModifier = &modifier;
}

} // namespace Sylva
