/*
 * Switches each piece of darkness between alive and destroyed, and keeps one list of the pieces in
 * view. The visibility callbacks alone change that list, so destruction by itself does not remove
 * a piece from it, and readers have to look at `IsActive`. Enabling and respawning both go through
 * `ReloadDarknessDetail`, which revives the piece and refills its counters from the cost component
 * above it.
 */
#include "game/elements/DestroyableDarkness.h"

#include "game/elements/Effects.h"
#include "game/events/EventQueue.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {
namespace {

struct OnScreen {
    RecycledVector<Ref<DestroyableDarkness>> Instances;
};

} // namespace

void DestroyableDarknessCost::Describe(Fields<DestroyableDarknessCost>& fields) {
    fields.Add("Cost", &DestroyableDarknessCost::Cost);
}

void DestroyableDarkness::Describe(Fields<DestroyableDarkness>& fields) {
    fields.Add("LifeTimeNode", &DestroyableDarkness::LifeTimeNode);
    fields.Add("Ashes", &DestroyableDarkness::Ashes);
}

const RecycledVector<Ref<DestroyableDarkness>>& DestroyableDarkness::OnScreenInstances() {
    return Lasting<OnScreen>().Instances;
}

void DestroyableDarkness::OnDestroyingProjectileEnded() {
    IsActive = false;
    LifeTimeNode->SetActive(false);
    DarknessDeathParticle::Spawn(GetTransform().Position(), nullptr);
    AudioManagerGenerated::darkness_explode.Play();
}

void DestroyableDarkness::OnBecameVisible() {
    Lasting<OnScreen>().Instances.emplace_back(this);
}

void DestroyableDarkness::OnBecameInvisible() {
    // Removes by value, so a piece that is not in the list changes nothing.
    std::erase(Lasting<OnScreen>().Instances, Ref(this));
    for (const Ref<SceneObject>& ash : Ashes) {
        if (ash) ash->SetActive(false);
    }
}

void DestroyableDarkness::Awake() {
    // Registered until `OnDestroy`, not until it is disabled, so a respawn also reaches a disabled
    // piece.
    EventQueue::PlayerRespawnListeners().Add(this);
}

void DestroyableDarkness::OnEnable() {
    // Must be stored before a respawn asks for it; the reload here leaves the scale as it is.
    DefaultScale = GetTransform().LocalScale();
    ReloadDarknessDetail(false);
}

void DestroyableDarkness::OnDestroy() {
    EventQueue::PlayerRespawnListeners().Remove(this);
}

void DestroyableDarkness::ReloadDarknessDetail(bool reloadWithDefaultScale) {
    IsActive = true;
    LifeTimeNode->SetActive(true);
    const auto* price = GetSceneObject().GetComponentInParent<DestroyableDarknessCost>();
    if (!price) {
        Log::Error("INVALID destroyabledarkness setup");
        return;
    }

    // Shots and hits are counted separately but start equal: a cost of 3 means three of each.
    Cost = ShotCount = price->Cost;
    // A stored x scale below 1 is replaced by full size: 0.4 comes back as 1, while 1.5 stays 1.5.
    if (reloadWithDefaultScale) GetTransform().SetLocalScale(DefaultScale.x < 1 ? Vector3(1) : DefaultScale);
}

} // namespace Sylva
