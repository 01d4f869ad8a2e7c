/*
 * Switches the heroine's animator between states and turns one of her bones towards a target while
 * the bow is fired. Attack only sets the trigger and arms the spine's or the pelvis's aim.
 * LateUpdate then takes that aim from waiting through aiming to returning, by watching the
 * animator's bow layer. Init has to come before step sounds, which need the player's platform.
 */
#include "game/heroine/AnimController.h"

#include "engine/base/Time.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

constexpr int BowLayer = 1;
constexpr std::string_view BowShot = "bow_shot";
/// The share of the remaining turn that a bone makes in a second.
constexpr float TurnRate = 10;
/// Rotations whose dot product is above this are the same.
constexpr float SameRotation = 0.999999f;

float DegreesOf(Vector3 direction) {
    return std::atan2(direction.y, direction.x) * RadiansToDegrees;
}

} // namespace

void AnimController::Describe(Fields<AnimController>& fields) {
    fields.Add("animator", &AnimController::animator);
    fields.Add("SpineBone", &AnimController::SpineBone);
    fields.Add("Pelvis", &AnimController::Pelvis);
    fields.Method("PlayStepSound", &AnimController::PlayStepSound);
}

void AnimController::Init(PlayerController& player) {
    playerC = player;
    EventQueue::PlayerDirectionReversedListeners().Add(this);
}

void AnimController::Release() {
    EventQueue::PlayerDirectionReversedListeners().Remove(this);
}

void AnimController::StartAnimation(int anim) {
    // A request made while the animator is disabled is not remembered, so it has to be made again.
    if (anim == currentState || !animator->IsEnabled()) return;

    StopCurrentAnimation();
    animator->SetBool(anim, true);
    currentState = anim;
}

void AnimController::StopCurrentAnimation() {
    animator->SetBool(currentState, false);
}

void AnimController::StopAnimation(int anim) {
    if (anim == currentState) StopCurrentAnimation();
}

void AnimController::SetWaiting(bool waiting) {
    animator->SetBool(WaitingState, waiting);
    animator->UsesUnscaledTime = waiting;
}

void AnimController::PlayStepSound() {
    if (!playerC) return;

    if (playerC->CurrentPlatformMat == Platform::PlatformMaterials::Grass) {
        AudioManagerGenerated::Assets_Resources_SFX_footstep_01_wav.Play(playerC->GetTransform());
    } else if (playerC->CurrentPlatformMat == Platform::PlatformMaterials::Metallic) {
        AudioManagerGenerated::Assets_Resources_SFX_footstep_metal_01_wav.Play(playerC->GetTransform());
    }
}

Task<> AnimController::Attack(Vector3 targetPos) {
    if (currentState == DoubleJumpingState || currentState == DoubleJumpingContinousState) return Task<>();

    animator->SetTrigger(AttackState);
    const bool isAirborne = currentState == GlidingState || currentState == FallingState;
    Aim& aim = isAirborne ? spineAim : pelvisAim;
    // A bone that is still turned by the last shot must not take that for its default.
    if (aim.Now == Aim::Phase::Idle) aim.Current = aim.Default = (isAirborne ? SpineBone : Pelvis)->LocalRotation();
    // A new shot during an old one also passes through here; if the bow state is still playing,
    // the next LateUpdate aims at the new target.
    aim.Now = Aim::Phase::Waiting;
    aim.Target = targetPos;
    return Task<>();
}

void AnimController::LateUpdate() {
    if (spineAim.Now != Aim::Phase::Idle) ChangeBoneTransformForAnimation(spineAim, *SpineBone);
    if (pelvisAim.Now != Aim::Phase::Idle) ChangeBoneTransformForAnimation(pelvisAim, *Pelvis);
}

void AnimController::ChangeBoneTransformForAnimation(Aim& aim, Transform& bone) const {
    using enum Aim::Phase;

    // A disabled animator counts as not shooting, so a bone in mid-aim turns back instead of
    // staying twisted.
    const bool isShooting = animator->IsEnabled() && animator->IsInState(BowLayer, BowShot);
    if (aim.Now == Waiting && isShooting) aim.Now = Aiming;
    if (aim.Now == Aiming && !isShooting) aim.Now = Returning;
    if (aim.Now == Waiting) return;

    const Quaternion goal = aim.Now == Aiming ? RotationTowards(aim.Target, bone) : aim.Default;
    // At 60 frames a second this covers a sixth of the remaining turn. From 0.1 seconds a frame
    // the clamp lands on the goal, not past it.
    aim.Current = glm::slerp(aim.Current, goal, Clamp01(TurnRate * Time::DeltaTime()));
    // The turn only creeps up on its goal, so it snaps when about 0.16 degrees are left. The
    // absolute value is needed because a quaternion and its negative are the same rotation.
    if (aim.Now == Returning && std::abs(glm::dot(aim.Current, goal)) > SameRotation) {
        aim.Current = goal;
        aim.Now = Idle;
    }
    bone.SetLocalRotation(aim.Current);
}

Quaternion AnimController::RotationTowards(Vector3 target, const Transform& bone) const {
    const Vector3 toTarget = target - bone.Position();
    // A target straight to the right gives Euler(0, 180, -90), the resting pose; 45 degrees higher
    // gives -135 about z. Reversed, the direction is negated, so a target straight to the left
    // gives Euler(0, 0, -90).
    const Quaternion inWorld =
        IsPlayerReversed ? Euler({0, 0, DegreesOf(-toTarget) - 90}) : Euler({0, 180, -DegreesOf(toTarget) - 90});
    return glm::inverse(bone.Parent()->Rotation()) * inWorld;
}

} // namespace Sylva
