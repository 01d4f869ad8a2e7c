/*
 * Works out the boss's `currentVelocity` one axis at a time. The run modifier eases x towards a
 * target made from the gap to the heroine, or holds a stored speed while activated. On y, one
 * modifier copies the body's own velocity and the other writes the jump force, then calls
 * `IdleY()`.
 */
#include "game/boss/MediumBossVelocityModifiers.h"

#include "framework/utilities/maths/MathfHelper.h"
#include "game/boss/MediumBossController.h"
#include "game/heroine/PlayerController.h"

namespace Sylva {
namespace {

// Slowing down, for each step.
constexpr float SpeedDecay = 0.99f;
constexpr float DistanceGrowth = 1.005f;
constexpr float LongestDistanceStretch = 3;

} // namespace

void MediumBossRunXVelocityModifier::UpdateXVelocity() {
    MediumBossController& boss = *movement.mbc;
    float& speed = boss.currentVelocity.x;
    if (activated) {
        speed = activatedSpeed;
        return;
    }

    const PlayerController& player = *boss.playerC;
    if (boss.shouldSlowDown) {
        // Decay is per step: 10 becomes 9.9, then 9.801. A speed that is zero or less is seeded
        // again from the heroine's.
        bossMoveSpeed = bossMoveSpeed > 0 ? bossMoveSpeed * SpeedDecay : player.MoveSpeed;
        // The limit is tested before the growth, so the last step can end just above it, at no
        // more than 3.015.
        if (bossTargetModifier < LongestDistanceStretch) bossTargetModifier *= DistanceGrowth;
    } else {
        bossMoveSpeed = player.MoveSpeed;
        bossTargetModifier = 1;
    }

    // Each unit beyond the follow distance asks for one unit a second.
    const float distance = std::abs(boss.GetTransform().Position().x - player.Position().x);
    // With a follow distance of 8, a gap of 12 gives 4, and a gap of 5 gives -3. A stretch of 1.5
    // turns that 4 into 0.
    bossTarget = distance - std::abs(boss.FollowDistance) * bossTargetModifier;
    speed =
        Helpers::MathfHelper::SmoothDamp(std::max(bossMoveSpeed, speed), bossTarget, reffloat, boss.FollowSmoothDamp);
}

void MediumBossRunXVelocityModifier::Activated() {
    activated = true;
    activatedSpeed = movement.mbc->currentVelocity.x;
}

void MediumBossIdleYVelocityModifier::UpdateYVelocity() {
    movement.mbc->currentVelocity.y = movement.mbc->Body().Velocity().y;
}

void MediumBossJumpYVelocityModifier::UpdateYVelocity() {
    movement.mbc->currentVelocity.y = movement.mbc->JumpForce;
    movement.IdleY();
}

} // namespace Sylva
