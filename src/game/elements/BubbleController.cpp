/*
 * Carries a bubble from the pool to its end. `Spawn` places it and copies speed and lifetime from
 * the flower; `AfterSpawn` must follow, because it starts the timers that depend on `Duration`.
 * Three callbacks then drive it: one moves it and counts its age, one sets its size, and one swaps
 * growing for shrinking halfway through. When its time is up, an empty bubble bursts itself, while
 * one with a passenger tells her through `EnteredBubble`. The platform detector sends her the same
 * message early.
 */
#include "game/elements/BubbleController.h"

#include "framework/runtime/poolmanager/PoolManagement.h"
#include "framework/utilities/maths/MathfHelper.h"
#include "game/elements/BubbleFlowerController.h"
#include "game/heroine/PlayerController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

namespace ObjectPool = PoolManagement::ObjectPool;

constexpr float SmallestScale = 0.35f;
constexpr float LargestScale = 0.75f;
constexpr float GrowSeconds = 0.5f;
/// Enough to tell the top of a platform from a wall.
constexpr int NormalDecimals = 2;

} // namespace

void BubbleController::Describe(Fields<BubbleController>& fields) {
    fields.Add("circCollider", &BubbleController::circCollider);
    fields.Add("defaultColRadius", &BubbleController::defaultColRadius);
    fields.Add("defaultScale", &BubbleController::defaultScale);
}

BubbleController& BubbleController::Spawn(Vector3 position, const BubbleFlowerController& flower) {
    const Vector2 up = flower.GetTransform().Up();
    // The bubble starts one unit along the flower's up direction: a flower at (2, 3) that points
    // straight up gives (2, 4).
    const Vector3 mouth = position + Vector3(up, 0);
    const Ref<BubbleController> bubble = ObjectPool::Spawn<BubbleController>("Terrain_Elements/Bubble", mouth);
    bubble->BubbleSpeed = flower.BubbleForce * up;
    bubble->Duration = flower.Duration;

    const float angle = flower.GetTransform().EulerAngles().z;
    ObjectPool::Spawn("Effects/Bubble_Birth_Effect", nullptr, mouth, Euler({angle - 90, angle, 0}));
    return *bubble;
}

void BubbleController::AfterSpawn() {
    GetTransform().SetLocalScale(defaultScale);
    // A bubble from the pool may still hold the age of its last flight, which would end the new
    // one on its first update.
    CBupdateDelta = 0;
    PositionUpdateToken = CallbackManager::OnUpdate(this, MID_POSITION_UPDATE, /*unscaled*/ false);
    ScaleSetterToken = CallbackManager::PeriodicCallback(this, MID_SCALE_SETTER, GrowSeconds, /*unscaled*/ false);
    // With a `Duration` of 4 it shrinks from second 2 to second 4. Below a `Duration` of 1 this
    // comes before the growing is over.
    StartDownscaleToken = CallbackManager::DelayedCallback(this, MID_START_DOWNSCALE, Duration / 2, /*unscaled*/ false);
}

void BubbleController::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_START_DOWNSCALE: return StartDownscale();
    case MID_POSITION_UPDATE: return PositionUpdate(time);
    case MID_SCALE_SETTER: return ScaleSetter(time);
    }
}

void BubbleController::StartDownscale() {
    // A short-lived bubble is still growing, and that job must not follow it into the pool.
    ScaleSetterToken.Cancel();
    ScaleSetterToken =
        CallbackManager::PeriodicCallbackInverse(this, MID_SCALE_SETTER, Duration / 2, /*unscaled*/ false);
}

void BubbleController::PositionUpdate(float delta) {
    // Age and movement use the same delta, so the distance flown is about `BubbleSpeed` times
    // `Duration`, whatever the frame rate.
    CBupdateDelta += delta;
    desiredPosition = Vector3(Vector2(GetTransform().Position()) + BubbleSpeed * delta, 0);
    GetTransform().SetPosition(desiredPosition);
    // The age is tested after the move, so the bubble ends at its newest position.
    if (CBupdateDelta >= Duration) playerc ? DropHeroine() : Burst();
}

void BubbleController::ScaleSetter(float fullness) {
    // A fullness of 0.5 gives a scale of 0.55. Values outside 0 to 1 are clamped, which also keeps
    // the divisor below well above zero.
    const float scale = Lerp(SmallestScale, LargestScale, Clamp01(fullness));
    desiredScale = Vector3(scale);
    GetTransform().SetLocalScale(desiredScale);
    // The transform scales the collider too, so dividing cancels that out: 0.65 / 0.35 is about
    // 1.86 when smallest, and 1.86 * 0.35 is 0.65 again.
    circCollider->SetRadius(defaultColRadius / scale);
}

void BubbleController::OnTriggerEnter(PlayerController& player) {
    // While she is on board, further contacts must not report a second entry.
    if (playerc) return;

    playerc = player;
    player.EnteredBubble(true, this);
}

void BubbleController::DropHeroine() {
    // The platform detector also calls this for empty bubbles, which simply fly on.
    if (playerc) playerc->EnteredBubble(false, this);
}

void BubbleController::OnDisablePartial() {
    // Without this, a reused bubble would count as occupied and `OnTriggerEnter` would ignore her.
    playerc = nullptr;
    // Disabled while its object is still active, it is going with its scene: nothing new may be made then.
    if (GetSceneObject().IsActiveSelf()) return;
    // One that was only made for the pool has nothing to burst.
    if (!currentPooledObject) return;

    const SceneObject& effect = ObjectPool::Spawn("Effects/Bubble_Destroy_Effect", GetTransform().Position());
    AudioManagerGenerated::Assets_Resources_SFX_bubble_death_wav.Play(effect.GetTransform());
}

void BubblePlatformCollisionDetector::Describe(Fields<BubblePlatformCollisionDetector>& fields) {
    fields.Add("bubbleC", &BubblePlatformCollisionDetector::bubbleC);
}

void BubblePlatformCollisionDetector::OnCollisionEnter2D(const Collision2D& collision) {
    // The platform's own up direction is used, so a tilted platform still has a top. A normal
    // along it gives 1, a wall about 0 and an underside -1. Rounding turns a stray 0.004 into 0,
    // which counts as a wall.
    const float upwards = glm::dot(collision.Normal, Vector2(collision.Other.GetTransform().Up()));
    if (Helpers::MathfHelper::RoundToPrecision(upwards, NormalDecimals) > 0) bubbleC->DropHeroine();
}

} // namespace Sylva
