/*
 * Flies a pooled orb from the heroine to a darkness and applies the hit. Spawn takes the orb from
 * the pool and Setup aims it and starts the flight; from there timed callbacks arrive in
 * OnCallback, which moves it, lands it and at last despawns it. The landing lowers the target's
 * Cost and either shrinks the target or reports the end to it.
 */
#include "game/abilities/LightThrowOrb.h"

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "game/elements/DestroyableDarkness.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

constexpr Vector3 LaunchOffset{0.2f, -0.2f, 0};
constexpr float FlightSpeed = 20;
constexpr float FlightZ = -5;
/// From the hit to the return to the pool.
constexpr float TrailVisibleDuration = 0.75f;

} // namespace

void LightThrowOrb::Describe(Fields<LightThrowOrb>& fields) {
    fields.Add("GlowNode", &LightThrowOrb::GlowNode);
}

LightThrowOrb* LightThrowOrb::Spawn(Transform& start, DestroyableDarkness& target) {
    const Vector3 launchPoint = start.Position() + LaunchOffset;
    auto* orb = PoolManagement::ObjectPool::Spawn<LightThrowOrb>(TypeName, launchPoint);
    orb->Setup(start, launchPoint, target);
    return orb;
}

void LightThrowOrb::ZephAwake() {
    const std::vector<ParticleSystem*> found =
        GetSceneObject().GetComponentsInChildren<ParticleSystem>(/*includeInactive*/ true);
    particles.assign(found.begin(), found.end());
    trailRenderer = GetSceneObject().GetComponentInChildren<TrailRenderer>();
}

void LightThrowOrb::Free() {
    PooledUntilRespawn::Free();
    // Particles left over from this flight would otherwise show up when the orb is used again.
    for (const Ref<ParticleSystem>& effect : particles) {
        effect->Clear();
    }
}

void LightThrowOrb::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_START_MOVE_IN_ARC: return StartMoveInArc();
    case MID_MOVE_INARC: return MoveInarc(time);
    case MID_ON_FINISH_MOVE_IN_ARC: return OnFinishMoveInArc();
    case MID_DELAYED_DESPAWN: return Despawn();
    }
}

void LightThrowOrb::Setup(Transform& start, Vector3 launchPoint, DestroyableDarkness& darkness) {
    startTransform = start;
    startPos = launchPoint;
    target = darkness;
    targetTransform = darkness.GetTransform();

    const Vector3 way = targetTransform->Position() - startPos;
    // The direction in degrees, counterclockwise from the right: a way of (3, 3) gives 45 and (0,
    // -2) gives -90.
    startRot = glm::degrees(std::atan2(way.y, way.x));
    GlowNode->Rotation = Vector2(startRot);
    GlowNode->Stop();
    GlowNode->Clear();
    GlowNode->Play();
    // The orb has just jumped to a new launch point, and an old trail must not reach across to it.
    trailRenderer->Clear();
    StartMoveInArc();
}

void LightThrowOrb::StartMoveInArc() {
    if (!sylvaArrowFlySound) {
        sylvaArrowFlySound = AudioManagerGenerated::Assets_Resources_SFX_sylva_arrow_fly_loop_wav.Play();
    }
    GlowNode->GetSceneObject().SetActive(true);
    target->OnDestroyingProjectileStarted();

    // Measured once, at the start: a target 10 units away takes half a second.
    const float seconds = glm::distance(startPos, targetTransform->Position()) / FlightSpeed;
    MoveInarcToken =
        CallbackManager::PeriodicCallback(this, MID_MOVE_INARC, MID_ON_FINISH_MOVE_IN_ARC, seconds, /*unscaled*/ false);
}

void LightThrowOrb::MoveInarc(float progress) {
    // A darkness that goes with its level, while the arrow's pool stays, leaves it nothing to fly to.
    if (!targetTransform) return Despawn();
    // Aims at where the target is now, so a moving one is still met at progress 1, though the
    // speed then varies. Depth is left out of the mix and held at FlightZ.
    const Vector2 place = glm::mix(startPos, targetTransform->Position(), Clamp01(progress));
    GetTransform().SetPosition({place, FlightZ});
}

void LightThrowOrb::OnFinishMoveInArc() {
    StopLoopedMovementSounds();
    GlowNode->GetSceneObject().SetActive(false);
    if (!target) return Despawn();

    Transform& body = *targetTransform;
    // Takes the Cost from before this hit. A Cost of 3 scales the body by 2/3, the next hit by
    // 1/2, leaving a third of the full size, and the last one ends it. The float keeps the
    // division from rounding down to 0.
    if (const auto hits = static_cast<float>(target->Cost--); hits <= 1) {
        target->OnDestroyingProjectileEnded();
    } else {
        body.SetLocalScale(body.LocalScale() * ((hits - 1) / hits));
    }

    LightBlastEffect::Spawn(body.Position());
    // The glow is already off, but the orb stays this long so that its trail can be seen.
    DelayedDespawnToken =
        CallbackManager::DelayedCallback(this, MID_DELAYED_DESPAWN, TrailVisibleDuration, /*unscaled*/ false);
}

void LightThrowOrb::StopLoopedMovementSounds() {
    // Emptying the reference lets StartMoveInArc play the loop again on the next flight.
    AudioSourceCompExtension::Stop(std::exchange(sylvaArrowFlySound, nullptr));
}

LightBlastEffect* LightBlastEffect::Spawn(Vector3 startPos, Transform* parent) {
    return PoolManagement::ObjectPool::Spawn<LightBlastEffect>("Effects/Light_Blast_Effect", parent, startPos);
}

} // namespace Sylva
