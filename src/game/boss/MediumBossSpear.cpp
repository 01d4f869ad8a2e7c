/*
 * Hangs a spear above a followed transform, then sends it in a straight line to a point fixed at
 * launch. Two timed callbacks run in turn, each ending in the id that begins the next step: hang,
 * launch, fly, despawn.
 */
#include "game/boss/MediumBossSpear.h"

#include "framework/runtime/poolmanager/PoolManagement.h"
#include "game/heroine/PlayerController.h"

namespace Sylva {
namespace {

constexpr float HangingHeight = 1.5f;
constexpr float FlightSeconds = 0.75f;
/// How far ahead of her it aims, on each axis.
constexpr Vector2 LeadSeconds{1, 0.5f};

} // namespace

MediumBossSpear* MediumBossSpear::Spawn(Transform& startFollow, Vector3 offset, PlayerController& playerC,
                                        float delayOfFire) {
    offset.y += HangingHeight;
    auto* spear = PoolManagement::ObjectPool::Spawn<MediumBossSpear>(TypeName, startFollow.Position() + offset);
    spear->startFollow = startFollow;
    spear->offset = offset;
    spear->AimAt(playerC);
    spear->FollowStartTransformToken = CallbackManager::PeriodicCallback(
        spear, MID_FOLLOW_START_TRANSFORM, MID_START_LERP, delayOfFire, /*unscaled*/ false);
    return spear;
}

void MediumBossSpear::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_FOLLOW_START_TRANSFORM: return GetTransform().SetPosition(startFollow->Position() + offset);
    case MID_START_LERP: return StartLerp();
    // The time serves as the share of the flight done, and the clamp keeps the spear from passing
    // its target.
    case MID_LERP_TO_PLAYER: return GetTransform().SetPosition(glm::mix(startPos, targetPos, Clamp01(time)));
    case MID_CBDESPAWN: return Despawn();
    }
}

void MediumBossSpear::StartLerp() {
    startPos = GetTransform().Position();
    // With her at (10, 2) and a velocity of (8, -4), the target is (18, 0). The flight takes the
    // same time at any distance, so a farther target means a faster spear.
    targetPos = targetTransform->Position() + Vector3(LeadSeconds * pc->CurrentVelocity, 0);
    LerpToPlayerToken =
        CallbackManager::PeriodicCallback(this, MID_LERP_TO_PLAYER, MID_CBDESPAWN, FlightSeconds, /*unscaled*/ false);
}

} // namespace Sylva
