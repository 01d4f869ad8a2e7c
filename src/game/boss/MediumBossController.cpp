/*
 * Runs the boss's chase from its trigger to its reset. Init stores the starting place and switches
 * the object off; StartBossFight brings it back and starts the fixed updates. Each of those lets
 * the current modifiers change currentVelocity, hands it to the body and then checks the ground.
 * Attacks and jumps are refused between the heroine's death and her respawn, which switches the
 * boss off again until the next fight.
 */
#include "game/boss/MediumBossController.h"

#include "engine/base/Time.h"
#include "game/boss/MediumBossAnimController.h"
#include "game/boss/MediumBossDarknessThrowOrb.h"
#include "game/boss/MediumBossTriggers.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"
#include "game/level/GameController.h"
#include "game/tables/AudioManagerGenerated.h"
#include "game/tables/Layers.h"

namespace Sylva {
namespace {

using Anim = MediumBossAnimController;

/// How far below the level's lowest object it is lost.
constexpr float LostDepth = 5;
// An attack overwrites FollowDistance with one of these, so the value read from the template holds
// only until the first attack.
constexpr float FollowDistanceAfterThrow = 8;
constexpr float FollowDistanceAfterArm = 5;

/// How long it counts as landed, or as airborne, at the least.
constexpr float ShortestLandedState = 0.125f;
constexpr float LandingRayLength = 1.5f;

} // namespace

void MediumBossController::Describe(Fields<MediumBossController>& fields) {
    fields.Add("JumpForce", &MediumBossController::JumpForce);
    fields.Add("FollowDistance", &MediumBossController::FollowDistance);
    fields.Add("FollowSmoothDamp", &MediumBossController::FollowSmoothDamp);
    fields.Add("ThrowDarknessDelay", &MediumBossController::ThrowDarknessDelay);
    fields.Add("BossRightHand", &MediumBossController::BossRightHand);
    fields.Add("BossLeftHand", &MediumBossController::BossLeftHand);
}

// Needs the game's player and map to exist already. With the lowest object at a height of -12, the
// boss counts as lost below -17.
void MediumBossController::Init(GameController& game) {
    gamec = game;
    playerC = game.PlayerC;
    lowestPointOfMap = game.MapC->lowestPointOfMap - LostDepth;
    movementC.Init(*this);
    animController = GetSceneObject().GetComponentInChildren<MediumBossAnimController>();
    animController->Init();

    InitialPosition = GetTransform().Position();
    GetSceneObject().SetActive(false);
    // Set last, so that OnEnable ignores activations that happen before the boss is ready.
    Initialized = true;
}

void MediumBossController::Release() {
    FreeTokens();
    // Null until Init has run, so a boss that was never initialised can be released too.
    if (animController) animController->Release();
}

PhysicsBody2D& MediumBossController::Body() {
    return *cachedPhysicsBody2D();
}

void MediumBossController::OnEnable() {
    // It is also enabled for a moment while the level is built, and must not be heard then.
    if (!Initialized) return;

    EventQueue::PlayerDiedListeners().Add(this);
    EventQueue::PlayerRespawnListeners().Add(this);
    footStep = AudioManagerGenerated::Assets_Resources_SFX_boss_footstep_wav.Play(GetTransform());
    bossBreathingSound = AudioManagerGenerated::Assets_Resources_SFX_boss_breathing_wav.Play(GetTransform());
}

void MediumBossController::OnDisablePartial() {
    EventQueue::PlayerDiedListeners().Remove(this);
    EventQueue::PlayerRespawnListeners().Remove(this);
    // The exchange empties the field as its sound is stopped, so no handle to a stopped sound is
    // kept. OnEnable fills both again.
    AudioSourceCompExtension::Stop(std::exchange(footStep, nullptr));
    AudioSourceCompExtension::Stop(std::exchange(bossBreathingSound, nullptr));
}

void MediumBossController::OnCallback(int methodID, float) {
    switch (methodID) {
    case MID_START_BOSS_FIGHT: return StartBossFight();
    case MID_DELAYED_RUN_ANIMATION: return DelayedRunAnimation();
    case MID_CBFIXED_UPDATE: return UpdateMovement();
    }
}

void MediumBossController::StartBossFight() {
    // Placed first, so that its sounds and its smoke do not start where it was last.
    GetTransform().SetPosition(InitialPosition);
    GetSceneObject().SetActive(true);
    // Undoes the kinematic state that the reset in OnPlayerRespawn leaves behind.
    Body().SetKinematic(false);
    animController->StartAnimation(Anim::RunningState);

    // The trigger may be crossed again in mid-chase.
    FreeTokens();
    CBUpdateToken = CallbackManager::OnUpdate(this, MID_CBUPDATE);
    CBFixedUpdateToken = CallbackManager::OnFixedUpdate(this, MID_CBFIXED_UPDATE, /*unscaled*/ false);
}

// The order matters: the modifiers write currentVelocity, the fall is then capped, and only the
// result reaches the body. The cap bounds falling alone: if FastestFall were 20, a speed of -27
// would become -20, while a rise of 27 would stay.
void MediumBossController::UpdateMovement() {
    movementC.currentXVelocityModifier->UpdateXVelocity();
    movementC.currentYVelocityModifier->UpdateYVelocity();
    currentVelocity.y = std::max(currentVelocity.y, -FastestFall);
    Body().SetVelocity(currentVelocity);

    if (const Vector3 position = GetTransform().Position(); position.y < lowestPointOfMap) {
        // A boss that fell out of the level goes through the same two steps as after the heroine's
        // death, called directly because she is still alive. Both ignore the position.
        OnPlayerDied(position);
        OnPlayerRespawn(position);
        playerC->SetBossPhase(false);
    } else {
        // Left out after a reset, as it could start a falling animation on a boss that has just
        // been switched off.
        SetLandedState();
    }
}

void MediumBossController::SetLandedState() {
    // Holds each state for at least an eighth of a second, so that a brief gap or bump does not
    // make the animation flicker. After a change at 10.0, the ground is next tested at 10.125.
    if (Time::GameTime() - timeOfLandStateChange < ShortestLandedState) return;

    // The ray starts off-centre and runs back through the boss's position. If the offset were 0.5
    // upwards, the length of 1.5 would reach 1 below that position.
    rayinfo = Physics2D::Raycast(GetTransform().Position() + vToCheckOnLand, -vToCheckOnLand, LandingRayLength,
                                 {Layers::PLATFORMS_LAYERMASK | Layers::MEDIUMBOSS_LAYERMASK});
    // A hit on something without a Platform does not count as ground.
    const bool stands = rayinfo && rayinfo.Collider->GetComponent<Platform>();
    if (stands != _isLanded) SetLanded(stands);
}

void MediumBossController::SetLanded(bool value) {
    animController->StartAnimation(value ? Anim::RunningState : Anim::FallingState);
    _isLanded = value;
    timeOfLandStateChange = Time::GameTime();
}

// The zone decides what happens and gets this controller to act on. Other colliders are ignored.
void MediumBossController::OnTriggerEnter2D(Collider2D& other) {
    if (auto* zone = other.GetComponent<MediumBossBehaviourModifier>()) zone->OnMediumBossTriggerEnter(*this);
}

void MediumBossController::AttackThrowDarkness() {
    // False from the heroine's death until her respawn, so zones crossed in between start no
    // attack.
    if (!shouldTriggerAttack) return;

    FollowDistance = FollowDistanceAfterThrow;
    AudioManagerGenerated::Assets_Resources_SFX_boss_roar_throw_wav.Play(GetTransform());
    PulseAnimation(Anim::ThrowDarknessState);
    // The orb is created at once, along with the roar and the animation, and is handed the delay.
    MediumBossDarknessThrowOrb::Spawn(*BossRightHand, *playerC, ThrowDarknessDelay);
}

void MediumBossController::AttackLeftArm() {
    AttackWithArm(Anim::LeftArmState);
}

void MediumBossController::AttackRightArm() {
    AttackWithArm(Anim::RightArmState);
}

void MediumBossController::AttackWithArm(int animation) {
    if (!shouldTriggerAttack) return;

    FollowDistance = FollowDistanceAfterArm;
    AudioManagerGenerated::Assets_Resources_SFX_boss_roar_homing_wav.Play(GetTransform());
    PulseAnimation(animation);
}

// Raises the attack's flag for one frame only, after which DelayedRunAnimation lowers it by going
// back to running.
void MediumBossController::PulseAnimation(int animation) {
    // The animator plays an attack to its end once it has seen the flag.
    animController->StartAnimation(animation);
    // Drops the return still pending from an earlier attack, which would otherwise lower the new
    // flag too soon.
    DelayedRunAnimationToken.Cancel();
    DelayedRunAnimationToken = CallbackManager::CallNextFrame(this, MID_DELAYED_RUN_ANIMATION);
}

void MediumBossController::DelayedRunAnimation() {
    animController->StartAnimation(Anim::RunningState);
}

void MediumBossController::Jump() {
    if (!shouldTriggerAttack) return;

    // Not pulsed like an attack: the flag stays up until another state is started, such as falling
    // once the ray finds no platform.
    animController->StartAnimation(Anim::JumpingState);
    movementC.Jump();
}

void MediumBossController::OnPlayerDied(Vector3) {
    shouldSlowDown = false;
    movementC.currentXVelocityModifier->Activated();
    shouldTriggerAttack = false;
}

// Ends the fight and leaves the boss inactive, still and kinematic, with attacks allowed again for
// the next one. It is not moved back here, since StartBossFight places it before showing it.
void MediumBossController::OnPlayerRespawn(Vector3) {
    movementC.currentXVelocityModifier->Deactivated();
    animController->StartAnimation(Anim::RunningState);
    currentVelocity = {0, 0};
    Body().SetKinematic(true);
    GetSceneObject().SetActive(false);
    shouldTriggerAttack = true;
    shouldSlowDown = false;
}

} // namespace Sylva
