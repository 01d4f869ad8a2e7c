/*
 * Carries the heroine from harm through death to her return. Darkness costs health over time, and
 * running out of health or standing still too long sets isDead. KillPlayer hides her and asks for
 * a respawn, which Respawn delays by the length of the death animation. RespawnInternal then
 * either puts her back into the level or passes to OfferToContinue, which restarts her from the
 * start or shows the out of lives screen. Damage, blinking and the stuck check measure real time,
 * so slow motion does not stretch them.
 */
#include "engine/base/Time.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "game/app/AppController.h"
#include "game/elements/Effects.h"
#include "game/events/EventQueue.h"
#include "game/heroine/AnimController.h"
#include "game/heroine/PlayerController.h"
#include "game/level/GameController.h"
#include "game/level/MapController.h"
#include "game/level/SlowMotionPitch.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/OutOfLivesGUIController.h"
#include "game/tables/AudioManagerGenerated.h"
#include "game/tables/SylvaPathHelper.h"

namespace Sylva {
namespace {

// In seconds of real time.
constexpr float BlinkInterval = 0.25f;
constexpr float DamageInterval = 1;
constexpr float StuckCheckInterval = 3;

template <class Point>
bool IsSamePlace(Point first, Point second) {
    // The tolerance is squared like the distance it is compared with, so points count as the same
    // when less than 0.00001 units apart.
    constexpr float SquaredTolerance = 1e-10f;
    return glm::dot(first - second, first - second) < SquaredTolerance;
}

void AnnounceLives() {
    EventQueue::NotifyOnTotalLifeChanged(SylvaDataController::GetTotalLives());
}

} // namespace

void PlayerController::OnDarknessCollision() {
    // ChangeHealth does nothing unless this is set, so it comes before the call. The second flag
    // makes the stuck check apply to her.
    isInDarkness = true;
    wasInDarkness = true;
    if (!isLanded) SetLanded(true);
    ChangeHealth(-1);
}

// Swaps the two looks each time BlinkInterval has passed while she is in darkness. Outside it, the
// normal look is restored once and then left alone.
void PlayerController::ChangeColor() {
    if (!isInDarkness) {
        if (hasDamageMaterial) SetDefaultSylva();
    } else if (Time::RealTime() - currentDamageTime > BlinkInterval) {
        currentDamageTime = Time::RealTime();
        hasDamageMaterial ? SetDefaultSylva() : SetDarkSylva();
    }
}

void PlayerController::SetDefaultSylva() {
    SetMaterials(SylvaDefaultMaterial, SylvaDefaultHairMaterial);
    hasDamageMaterial = false;
}

void PlayerController::SetDarkSylva() {
    SetMaterials(SylvaDamageMaterial, SylvaDamageMaterial);
    hasDamageMaterial = true;
}

void PlayerController::SetMaterials(const Asset<Material>& body, const Asset<Material>& hair) {
    SylvaRenderer->SetMaterial(body);
    BowRenderer->SetMaterial(body);
    for (const Ref<TrailRenderer>& trail : HairTrailRenderers) {
        trail->SetMaterial(hair);
    }
}

// Takes health at most once per DamageInterval, however often it is called, and only marks her as
// dead when none is left.
void PlayerController::ChangeHealth(int value) {
    if (!isInDarkness || isGameEnding) return;

    if (IsPlayerMovementPaused()) {
        // A pause must not bring the next loss any closer.
        currentTime += Time::UnscaledDeltaTime();
        return;
    }
    if (Time::RealTime() - currentTime > DamageInterval) {
        SetHealth(CurrentHealth + value);
        currentTime = Time::RealTime();
        AudioManagerGenerated::Assets_Resources_SFX_sylva_death_wav.Play(GetTransform());
    }
    if (CurrentHealth <= 0) isDead = true;
}

void PlayerController::SetHealth(int value) {
    CurrentHealth = value;
    Statics().health = static_cast<float>(value);
}

void PlayerController::SetMaxHealth() const {
    ZephLogger::Log(Format("setMaxHealth: {0}", playerLives));
}

void PlayerController::UpdateCurrentStuckTime() {
    Statics().currentStuckTime = Time::RealTime();
}

// Compares her position with that of the last check, at least StuckCheckInterval seconds ago, and
// marks her as dead if she has not moved.
void PlayerController::CheckIfNeedToKillPlayer() {
    if (IsPlayerMovementPaused()) UpdateCurrentStuckTime();
    if (Time::RealTime() - Statics().currentStuckTime <= StuckCheckInterval) return;

    const Vector2 position = Position();
    const bool mayStandStill = isInBubble || isCurrentlyTeleporting || isGameEnding || !wasInDarkness;
    if (!mayStandStill && IsSamePlace(position, Statics().prevVelocity)) isDead = true;
    // Despite its name, the field holds a position.
    Statics().prevVelocity = position;
    UpdateCurrentStuckTime();
}

// Finds the last checkpoint she has reached, as the one before the first that lies ahead. With
// checkpoints at x 0, 50 and 100, an x of 70 gives index 1, exactly 50 also gives 1, and 130 gives
// 2. The list must be sorted by rising x.
int PlayerController::GetClosestCheckpointIndex(Vector3 position) const {
    if (position.x <= 0) return 0;

    const std::vector<Vector3>& checkpoints = Map().CheckPoints;
    const auto ahead = std::ranges::find_if(checkpoints, [&](Vector3 point) { return point.x > position.x; });
    return std::max(0, static_cast<int>(ahead - checkpoints.begin()) - 1);
}

Vector3 PlayerController::GetClosestCheckpoint(Vector3 position) const {
    // The index is 0 for an empty list, and at() then throws, so the map needs at least one
    // checkpoint.
    return Map().CheckPoints.at(static_cast<size_t>(GetClosestCheckpointIndex(position)));
}

// True while the checkpoint she would return to is the start point itself.
bool PlayerController::IsBeforeFirstCheckpoint() const {
    return IsSamePlace(GetClosestCheckpoint(Position()), Map().StartPoint);
}

void PlayerController::KillPlayer(bool atStart) {
    const Vector3 position = Position();
    isDead = true;
    // Leaving the bubble shows her hair, turns the darkness detector on and may start the falling
    // animation, so it must come before the steps below that undo this.
    if (isInBubble) EnteredBubble(false, nullptr);
    // The sum is made in 64 bits, so a count at the limit of int does not overflow before Saturate
    // sees it.
    SylvaDataController::SetTotalDeathCount(Saturate(SylvaDataController::GetTotalDeathCount() + std::int64_t{1}));

    AudioManagerGenerated::Assets_Resources_SFX_sylva_death_wav.Play(GetTransform());
    movementC->StopLoopedMovementSounds();
    PausePlayerMovement();
    animController->StartAnimation(AnimController::RestartedState);
    SetPresent(false);
    SylvaDeathEffectController::Spawn(*this);

    // Health is refilled at death, not at the return.
    SetHealth(SylvaDataController::GetTotalHealth());
    // A speed change still running would overwrite the default speed that RespawnInternal sets.
    ChangeSpeedOverTimeToken.Cancel();
    AnnounceLives();
    EventQueue::NotifyOnPlayerDied(position);
    Respawn(atStart, false);
}

void PlayerController::SetPresent(bool present) {
    DarknessDetector->SetEnabled(present);
    animController->animator->SetEnabled(present);
    SylvaRenderer->SetEnabled(present);
    BowRenderer->SetEnabled(present);
    ShowHair(present);
    SetDefaultSylva();
    // The grass is only switched off here. Making her present does not start it again.
    if (!present) GrassParticle->SetEmissionEnabled(false);
}

// Only her figure is there, and it shows where she will start from.
void PlayerController::SetWaiting(bool waiting) {
    animController->GetTransform().SetLocalPosition(waiting ? -WaitingOffset : Vector3(0));
    animController->SetWaiting(waiting);
    animController->animator->SetEnabled(true);
    SylvaRenderer->SetEnabled(true);
    BowRenderer->SetEnabled(true);
}

void PlayerController::Respawn(bool atStart, bool aAtChP) {
    AnnounceLives();
    respawnAtStart = atStart;
    allowRespawnAtChP = aAtChP;
    // Only the latest request counts. Its choices are kept in fields, because the callback carries
    // no arguments.
    RespawnInternalToken.Cancel();
    RespawnInternalToken =
        CallbackManager::DelayedCallback(this, MID_RESPAWN_INTERNAL, deathAnimDuration, /*unscaled*/ false);
}

void PlayerController::RespawnInternal() {
    if (!respawnAtStart && !allowRespawnAtChP) {
        OfferToContinue();
        return;
    }

    SetPlayerDirectionReversed(false);
    // The checkpoint is looked up from where she died, so this must happen before
    // SetPlayerPosition. On the first spawn the result is replaced.
    Vector3 place = respawnAtStart ? Map().StartPoint : GetClosestCheckpoint(Position());
    if (firstSpawn) place = FirstSpawnPoint();
    place.z = 0;
    AppController::EndTimeEffects();
    // The pitch is matched only after the time effects have ended, so that it follows the restored
    // time scale.
    MatchPitchToTimeScale(PitchedSounds::All);

    // Not through SetPoisoned, which would play the tilt: the camera rights itself when it hears of the respawn.
    poisoned = false;
    timeOfPoisoning = -1;
    SetPlayerPosition(place);
    SylvaBirthEffectController::Spawn(place);
    // This comes after the change of direction above, which only alters the sign of the speed.
    MoveSpeed = PLAYER_DEFAULT_MOVESPEED;
    if (firstSpawn) SetWaiting(false);
    SetPresent(true);
    RunAndFall();
    AudioManagerGenerated::Assets_Resources_SFX_sylva_birt_wav.Play(GetTransform());
    isDead = false;
    isInDarkness = false;
    // The time she spent dead must not count as standing still.
    UpdateCurrentStuckTime();

    StartPlayerMovement();
    EventQueue::NotifyOnPlayerRespawn(place);
    // Cleared last, because the choice of place and the end of waiting both depend on it.
    firstSpawn = false;
}

void PlayerController::OfferToContinue() {
    // A custom spawn point may lie past a checkpoint, and she has not died yet.
    if (firstSpawn || IsBeforeFirstCheckpoint()) {
        ZephLogger::Log("We would spawn at start point, skipping out of lives popup");
        // Leads to Respawn with atStart true, so the next RespawnInternal places her instead of
        // coming back here.
        OnGameRestarted(false);
        return;
    }
    ZephLogger::Log("You dont have enough life to respawn!");
    if (!OutOfLivesGUIController::currentGUI) {
        OutOfLivesGUIController::CreateGUI(SylvaPathHelper::TEMPLATE_OUTOFLIVESGUI).Init(*gamec->currentMapSetting);
    }
    OutOfLivesGUIController::currentGUI->ShowGUI(true);
}

void PlayerController::OnGameRestarted(bool needKill) {
    // KillPlayer asks for the respawn itself, so the other branch is for when she is not moving or
    // need not die.
    if (needKill && isMoving) {
        KillPlayer(true);
    } else {
        Respawn(true, false);
    }
    AnnounceLives();
    SetHealth(SylvaDataController::GetTotalHealth());
}

} // namespace Sylva
