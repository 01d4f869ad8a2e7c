/*
 * Holds an orb midway between the boss's hands, then lets it swing to and fro around the heroine.
 * One update callback does the holding and, when the delay has passed, hands over to a second that
 * does the chasing. Both measure from the game time of the spawn, and the chase ends in a burst
 * even if the orb never touches her.
 */
#include "game/boss/MediumBossHomingOrb.h"

#include "framework/runtime/poolmanager/PoolManagement.h"
#include "framework/utilities/maths/MathfHelper.h"
#include "framework/utilities/maths/Vector3Extension.h"
#include "game/heroine/PlayerController.h"

namespace Sylva {
namespace {

/// It heads for a point on her far side, as far off as she runs in this time.
constexpr float OvershootSeconds = 3;
constexpr float SmoothTime = 0.75f;

Vector3 Between(const Transform& left, const Transform& right) {
    return (left.Position() + right.Position()) / 2.0f;
}

} // namespace

MediumBossHomingOrb* MediumBossHomingOrb::SpawnOrb(Transform& leftHand, Transform& rightHand, PlayerController& playerC,
                                                   float duration, float throwDelay) {
    auto* orb = PoolManagement::ObjectPool::Spawn<MediumBossHomingOrb>(TypeName, Between(leftHand, rightHand));
    orb->leftHand = leftHand;
    orb->rightHand = rightHand;
    orb->AimAt(playerC);
    orb->refV3 = orb->addition = Vector3(0);
    orb->followDuration = duration;
    orb->startTime = Time::GameTime();
    orb->ANIMATION_DELAY = throwDelay;
    orb->FollowStartToken = CallbackManager::OnUpdate(orb, MID_FOLLOW_START, /*unscaled*/ false);
    return orb;
}

void MediumBossHomingOrb::OnCallback(int methodID, float time) {
    // Every id but MID_FOLLOW_START lands in FollowTarget, so a third callback would need a case
    // of its own.
    methodID == MID_FOLLOW_START ? FollowStart() : FollowTarget(time);
}

void MediumBossHomingOrb::FollowStart() {
    cachedPhysicsBody2D()->SetPosition(Between(*leftHand, *rightHand));
    if (Time::GameTime() < startTime + ANIMATION_DELAY) return;

    FollowTargetToken = CallbackManager::OnUpdate(this, MID_FOLLOW_TARGET, /*unscaled*/ false);
    FollowStartToken.Cancel();
}

void MediumBossHomingOrb::FollowTarget(float deltaTime) {
    const Vector3 position = GetTransform().Position();
    const Vector3 target = targetTransform->Position();
    // If she runs right at 8, an orb on her left heads for 24 beyond her; once it has passed her
    // the sign flips and it is drawn back to 24 behind. Easing the offset keeps that turn from
    // being abrupt. Its y stays 0, so the orb seeks her own height.
    const float overshoot = pc->CurrentVelocity.x * (position.x < target.x ? OvershootSeconds : -OvershootSeconds);
    addition.x = Helpers::MathfHelper::SmoothDamp(addition.x, overshoot, refAdditionX, SmoothTime, Infinity, deltaTime);
    followPos = target + addition;
    GetTransform().SetPosition(
        Vector3Extension::SmoothDamp(position, followPos, refV3, SmoothTime, Infinity, deltaTime));

    // Spawned at 20 with a delay of 1.5 and a duration of 4, it bursts on the first update after
    // 25.5.
    if (Time::GameTime() - followDuration > startTime + ANIMATION_DELAY) Burst();
}

} // namespace Sylva
