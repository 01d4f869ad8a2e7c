/*
 * Works out the heroine's velocity, one strategy for each axis and kind of motion. Each update
 * writes one component of CurrentVelocity and leaves the other alone, so an x and a y strategy can
 * be combined freely. Some strategies set a fixed speed, some ease towards one, and some start
 * from what the physics body is doing. The short jumps end themselves by calling IdleY.
 */
#include "game/heroine/VelocityModifiers.h"

#include "framework/utilities/maths/MathfHelper.h"
#include "game/heroine/PlayerController.h"

namespace Sylva {
namespace {

using Helpers::MathfHelper::SmoothDamp;

constexpr float RunSmoothTime = 0.3f;
constexpr float GlideSmoothTime = 0.25f;
/// The share of her speed that a frame of coasting leaves.
constexpr float CoastingShare = 0.95f;
/// Units a second for each unit that she is off her target.
constexpr float FollowStiffness = 10;

/// The velocity that draws her to the target, as a spring would.
Vector3 PullTowards(const Ref<Transform>& target, const PlayerController& player) {
    // Without a target the pull is zero and only the set speed remains. If she is 2 units to the
    // right of the target, the pull is -20 along x.
    const Vector3 diff = target ? player.Position() - target->Position() : Vector3(0);
    return -FollowStiffness * diff;
}

} // namespace

void RunXVelocityModifier::UpdateXVelocity() {
    PlayerController& player = *movement.PlayerC;
    // SmoothDamp keeps its own rate of change in refFloat, which therefore has to last from one
    // frame to the next.
    player.CurrentVelocity.x = SmoothDamp(player.CurrentVelocity.x, player.MoveSpeed, refFloat, RunSmoothTime);
}

void IdleXVelocityModifier::UpdateXVelocity() {
    PlayerController& player = *movement.PlayerC;
    // Starts from the body's real velocity, so a collision that stops her is taken into account. A
    // speed of 10 becomes 9.5 after one update.
    player.CurrentVelocity.x = player.Body().Velocity().x * CoastingShare;
}

void GlideXVelocityModifier::UpdateXVelocity() {
    PlayerController& player = *movement.PlayerC;
    player.CurrentVelocity.x = player.MoveSpeed * player.GlideXMultiplier;
}

void BubbleXVelocityModifier::UpdateXVelocity() {
    // The target's own speed is added so that she does not trail behind: at speed 3 and half a
    // unit to the left, she gets 3 + 5 = 8.
    movement.PlayerC->CurrentVelocity.x = speedX + PullTowards(followTrans, *movement.PlayerC).x;
}

void BubbleXVelocityModifier::SetTarget(Transform& target, float speed) {
    followTrans = target;
    speedX = speed;
}

void StoppedXVelocityModifier::UpdateXVelocity() {
    movement.PlayerC->CurrentVelocity.x = 0;
}

void IdleYVelocityModifier::UpdateYVelocity() {
    // Copying the body's velocity keeps what gravity has done to it, where a value of our own
    // would cancel the fall.
    movement.PlayerC->CurrentVelocity.y = movement.PlayerC->Body().Velocity().y;
}

void JumpYVelocityModifier::UpdateYVelocity() {
    if (std::exchange(isFirstJump, false)) {
        movement.PlayerC->CurrentVelocity.y = movement.PlayerC->JumpForce;
    } else {
        // This update leaves the y velocity untouched, so JumpForce holds for a second frame.
        movement.IdleY();
    }
}

void LongJumpYVelocityModifier::UpdateYVelocity() {
    movement.PlayerC->CurrentVelocity.y = movement.PlayerC->LongJumpForce;
}

void FlowerJumpYVelocityModifier::UpdateYVelocity() {
    // The speed is written before the hand-over, so it still applies to this frame.
    movement.PlayerC->CurrentVelocity.y = movement.PlayerC->FlowerJumpForce;
    movement.IdleY();
}

void GlideYVelocityModifier::UpdateYVelocity() {
    PlayerController& player = *movement.PlayerC;
    // Eases from the present vertical speed, so a glide begun while rising or falling fast does
    // not jerk.
    player.CurrentVelocity.y = SmoothDamp(player.CurrentVelocity.y, player.GlideYVelocity, reffloat, GlideSmoothTime);
}

void BubbleYVelocityModifier::UpdateYVelocity() {
    movement.PlayerC->CurrentVelocity.y = speedY + PullTowards(followTrans, *movement.PlayerC).y;
}

void BubbleYVelocityModifier::SetTarget(Transform& target, float speed) {
    followTrans = target;
    speedY = speed;
}

void StoppedYVelocityModifier::UpdateYVelocity() {
    movement.PlayerC->CurrentVelocity.y = 0;
}

} // namespace Sylva
