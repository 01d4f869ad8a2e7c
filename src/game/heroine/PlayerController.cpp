/*
 * Sets the heroine up for a level and drives her frame. Init leaves her paused beside the first
 * spawn point; StartPlayerMovement later registers CBUpdate, which moves her, looks for ground,
 * settles death and poisoning, and then announces her position. The strategies work on
 * CurrentVelocity, and SetPlayerVelocity hands it to the physics body. Landing resets the jump
 * count on which later jumps depend. Release takes back the registrations of Init and drops the
 * movement controller.
 */
#include "game/heroine/PlayerController.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/events/EventQueue.h"
#include "game/heroine/AnimController.h"
#include "game/level/GameController.h"
#include "game/level/MapController.h"
#include "game/save/SylvaDataController.h"
#include "game/tables/AudioManagerGenerated.h"
#include "game/tables/Layers.h"

namespace Sylva {
namespace {

/// How far below the level's lowest object she dies.
constexpr float DeadlyDepth = 5;
/// How long after running off a ledge a tap still jumps from the ground.
constexpr float CoyoteTime = 0.1f;
/// How long she counts as landed, or as airborne, at the least.
constexpr float ShortestLandedState = 0.175f;
constexpr float LandingRayDrop = 0.25f;
constexpr float LandingRayLength = 0.35f;
constexpr float BreathChance = 0.12f;
constexpr float LandingSoundChance = 0.2f;

/// Whether a sound that she makes now and then is due: the first time always, later by chance once it has ended.
bool IsDue(const AudioPlayerRef& last, float chance) {
    // No chance is rolled while the last sound still plays; after that, each call rolls anew.
    return !last || (!last->isPlaying() && Random::Value() <= chance);
}

} // namespace

void PlayerController::Describe(Fields<PlayerController>& fields) {
    fields.Add("MoveSpeed", &PlayerController::MoveSpeed);
    fields.Add("MoveSpeedWithBoss", &PlayerController::MoveSpeedWithBoss);
    fields.Add("JumpForce", &PlayerController::JumpForce);
    fields.Add("LongJumpForce", &PlayerController::LongJumpForce);
    fields.Add("FlowerJumpForce", &PlayerController::FlowerJumpForce);
    fields.Add("LongJumpDuration", &PlayerController::LongJumpDuration);
    fields.Add("GlideYVelocity", &PlayerController::GlideYVelocity);
    fields.Add("GlideXMultiplier", &PlayerController::GlideXMultiplier);
    fields.Add("PoisonedMushroomDuration", &PlayerController::PoisonedMushroomDuration);
    fields.Add("BossPhaseChangeDuration", &PlayerController::BossPhaseChangeDuration);
    fields.Add("deathAnimDuration", &PlayerController::deathAnimDuration);
    fields.Add("vToCheckOnLand", &PlayerController::vToCheckOnLand);
    fields.Add("audioListener", &PlayerController::audioListener);
    fields.Add("GrassParticle", &PlayerController::GrassParticle);
    fields.Add("HairTrailRenderers", &PlayerController::HairTrailRenderers);
    fields.Add("DarknessDetector", &PlayerController::DarknessDetector);
    fields.Add("SylvaRenderer", &PlayerController::SylvaRenderer);
    fields.Add("BowRenderer", &PlayerController::BowRenderer);
    fields.Add("SylvaDefaultMaterial", &PlayerController::SylvaDefaultMaterial);
    fields.Add("SylvaDefaultHairMaterial", &PlayerController::SylvaDefaultHairMaterial);
    fields.Add("SylvaDamageMaterial", &PlayerController::SylvaDamageMaterial);
    fields.Add("animController", &PlayerController::animController);
}

void PlayerController::Init(GameController& game) {
    gamec = game;
    currentPlayer = this;
    SetHealth(SylvaDataController::GetTotalHealth());
    Statics().startHealth = Statics().health;
    playerLives = SylvaDataController::GetTotalLives();
    wasInDarkness = false;
    // Kept because UpdateMovement switches the body's scale between 0 and this value.
    gravityScale = Body().GravityScale();

    movementC.emplace().Init(*this);
    animController->Init(*this);
    SetPlayerAbilities();

    lowestPointOfMap = Map().lowestPointOfMap - DeadlyDepth;
    PausePlayerMovement();
    SetPresent(false);
    SetWaiting(true);
    SetPlayerPosition(FirstSpawnPoint() + WaitingOffset);
    Statics().prevVelocity = GetCurrentVelocity();

    ambientSound = AudioManagerGenerated::Assets_Resources_SFX_ambience_wav.Play(GetTransform());
    EventQueue::KeyDownListeners().Add(this);
    EventQueue::CameraInvertListeners().Add(this);
    EventQueue::GameRestartListeners().Add(this);
}

void PlayerController::Release() {
    AudioSourceCompExtension::Stop(std::exchange(ambientSound, nullptr));
    EventQueue::KeyDownListeners().Remove(this);
    EventQueue::CameraInvertListeners().Remove(this);
    EventQueue::GameRestartListeners().Remove(this);
    FreeTokens();
    // The sound has to stop before the reset, because the controller holds the reference that can
    // stop it. From then on movementC is empty, and CBUpdate must not run until Init has filled it
    // again.
    if (movementC) movementC->StopLoopedMovementSounds();
    movementC.reset();
}

void PlayerController::SetPlayerAbilities() {
    if (currentPlayer) SylvaDataController::SetPlayerAbilities(*currentPlayer);
}

Vector2 PlayerController::GetCurrentVelocity() {
    return currentPlayer ? currentPlayer->CurrentVelocity : Vector2(0, 0);
}

void PlayerController::SetPlayerVelocity(Vector2 velocity) {
    CurrentVelocity = velocity;
    Body().SetVelocity(velocity);
}

bool PlayerController::IsPlayerMovementPaused() {
    // Judged by the time scale and not by isMoving, so PausePlayerMovement alone does not make
    // this true.
    return Time::TimeScale() <= 0;
}

void PlayerController::OnEnable() {
    EventQueue::InputListeners().Add(this);
    EventQueue::TotalLifeChangedListeners().Add(this);
    EventQueue::LevelEndListeners().Add(this);
}

void PlayerController::OnDisablePartial() {
    EventQueue::InputListeners().Remove(this);
    EventQueue::TotalLifeChangedListeners().Remove(this);
    EventQueue::LevelEndListeners().Remove(this);
}

void PlayerController::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_DELAYED_TELEPORT: return DelayedTeleport();
    case MID_CBUPDATE: return CBUpdate();
    case MID_RESPAWN_INTERNAL: return RespawnInternal();
    case MID_CHANGE_SPEED_OVER_TIME: return ChangeSpeedOverTime(time);
    case MID_LONG_JUMP_COUNTDOWN: return LongJumpCountdown();
    }
}

const MapController& PlayerController::Map() const {
    return *gamec->MapC;
}

Vector3 PlayerController::FirstSpawnPoint() const {
    // A custom point exactly at the origin counts as none, and the map's StartPoint is used.
    return Map().CustomSpawnPointPosition != Vector3(0) ? Map().CustomSpawnPointPosition : Map().StartPoint;
}

void PlayerController::StartPlayerMovement() {
    // The exchange keeps a second call from registering the update twice. While she is dead it is
    // not reached, so isMoving stays as it was and a later call can still register; the body is
    // released in either case.
    if (!isDead && !std::exchange(isMoving, true)) CBUpdateToken = CallbackManager::OnUpdate(this, MID_CBUPDATE);
    Body().SetKinematic(false);
    Body().SetConstraints(BodyConstraints::FreezeRotation);
}

void PlayerController::PausePlayerMovement() {
    SetPlayerVelocity({0, 0});
    Body().SetKinematic(true);
    Body().SetConstraints(BodyConstraints::FreezeAll);
    CBUpdateToken.Cancel();
    // Cleared together with the token, or StartPlayerMovement would take her to be running and
    // never register the update again.
    isMoving = false;
}

void PlayerController::CBUpdate() {
    UpdateMovement();
    if (!isGameEnding && isLanded && IsDue(SylvaBreathSound, BreathChance)) {
        SylvaBreathSound = AudioManagerGenerated::Assets_Resources_SFX_sylva_breath01_wav.Play(GetTransform());
    }

    // Settled before the death check, since KillPlayer is told by it where she is to return.
    respawnAtStart = IsBeforeFirstCheckpoint();
    CheckIfNeedToKillPlayer();
    ChangeHealth(-1);
    // UpdateMovement may have set this already, when she fell out of the level. Death goes before
    // the end of poisoning if both fall in one frame.
    if (isDead) {
        KillPlayer(respawnAtStart);
    } else if (poisoned && Time::GameTime() - timeOfPoisoning > PoisonedMushroomDuration) {
        SetPoisoned(false);
    }
    // Comes last, so listeners get her position after this frame's movement and death handling,
    // even in the frame in which she dies.
    EventQueue::NotifyOnPositionChanged(Position());
}

void PlayerController::UpdateMovement() {
    movementC->CurrentXVelocityModifier->UpdateXVelocity();
    movementC->CurrentYVelocityModifier->UpdateYVelocity();
    // Only falling is capped: -12 becomes -9.81, while any upward speed passes unchanged. The
    // capped value is also stored, so the strategies continue from it.
    SetPlayerVelocity({CurrentVelocity.x, std::max(CurrentVelocity.y, -FastestFall)});
    // Gravity between two frames would make a glide steeper, and a long jump lower, the lower the frame rate is.
    Body().SetGravityScale(movementC->OverridesGravity() ? 0 : gravityScale);

    const int state = animController->CurrentState();
    const bool isWithoutJump = state == AnimController::RunningState || state == AnimController::GlidingState;
    // She ran off a ledge without jumping. Once the coyote time is over, the ground jump counts as
    // used, so the next tap is a double jump: leaving at 2 s, she still has the ground jump at
    // 2.05 s but not at 2.15 s.
    if (!isLanded && jumpCount == 0 && isWithoutJump && Time::GameTime() - timeOfLandLeave >= CoyoteTime) {
        jumpCount = 1;
        animController->StartAnimation(AnimController::FallingState);
    }

    // DeadlyDepth was already taken off in Init: with the lowest object at -3, she dies below -8.
    if (Position().y < lowestPointOfMap) isDead = true;
    // No landing check in these states: a landing would switch to Run and so replace the strategy
    // that carries her in a bubble.
    if (isInBubble || isGameEnding || isDead) return;

    ChangeColor();
    SetLandedState(false);
}

void PlayerController::SetLandedState(bool force) {
    // Ignoring checks just after a change keeps a brief contact from flickering between landed and
    // airborne. The time starts at minus infinity, so the first check passes.
    if (!force && Time::GameTime() - timeOfLandStateChange < ShortestLandedState) return;

    // The ray starts below her feet and points up at her, so it starts inside any ground that she stands on.
    const Vector2 origin = Vector2(Position() + vToCheckOnLand) - Vector2(0, LandingRayDrop);
    // With the default vToCheckOnLand of -0.35, the ray runs from 0.6 below her position up to
    // 0.25 below it.
    rayinfo = Physics2D::Raycast(origin, -vToCheckOnLand, LandingRayLength, {Layers::PLATFORMS_LAYERMASK});

    const bool isOnGround = rayinfo && !rayinfo.Collider->IsTrigger();
    if (isOnGround) {
        isInDarkness = false;
        if (const auto* platform = rayinfo.Collider->GetComponent<Platform>()) {
            CurrentPlatformMat = platform->MatType;
            // Needed here as well, because stepping from one platform straight onto another does
            // not change isLanded and so never reaches SetLanded.
            GrassParticle->SetEmissionEnabled(CurrentPlatformMat == Platform::PlatformMaterials::Grass);
        }
    }
    // Darkness holds her up like ground, though real ground has just cleared that flag. Calling
    // only on a change keeps the landing effects from repeating every frame.
    if (const bool stands = isOnGround || isInDarkness; stands != isLanded) SetLanded(stands);
}

void PlayerController::SetLanded(bool value) {
    if (value) {
        // Has to be read before the reset below: landing after a second jump withdraws the long
        // jump, while landing after a single one leaves canUseLJ as it was.
        if (jumpCount > 1) canUseLJ = false;
        jumpCount = 0;
        animController->StartAnimation(AnimController::RunningState);
        movementC->Run();
        // Run changes only the horizontal strategy, so the speed of the fall is dropped here.
        CurrentVelocity.y = 0;
        EventQueue::NotifyOnPlayerLanded(Position());
    } else {
        // The coyote time in UpdateMovement counts from here.
        timeOfLandLeave = Time::GameTime();
    }
    GrassParticle->SetEmissionEnabled(value && CurrentPlatformMat == Platform::PlatformMaterials::Grass);

    timeOfLandStateChange = Time::GameTime();
    isLanded = value;
    if (!isGameEnding && IsDue(LandOrFallSound, LandingSoundChance)) {
        LandOrFallSound = AudioManagerGenerated::Assets_Resources_SFX_sylva_jump_or_land01_wav.Play(GetTransform());
    }
}

void PlayerController::RunAndFall() {
    // Each call sets one axis, so it takes both to replace a pair such as the glide's.
    movementC->IdleY();
    movementC->Run();
}

void PlayerController::ShowHair(bool visible) {
    for (const Ref<TrailRenderer>& trail : HairTrailRenderers) {
        trail->SetEnabled(visible);
        // Without this, old points could show as a streak once the hair is visible again.
        if (!visible) trail->Clear();
    }
}

} // namespace Sylva
