/*
 * Restarts a pooled copy's particle effects at each Reset and schedules its despawn for when the
 * longest of them is over. The effect list and that length are both worked out on first use and
 * then kept, so later changes to ParticleEffects have no influence.
 */
#include "framework/runtime/poolmanager/ParticlePoolBehaviour.h"

#include "engine/graphics/ParticleSystem.h"

namespace Zeph {
namespace {

constexpr float DurationWithoutEffects = -1;

} // namespace

void ParticlePoolBehaviour::Describe(Fields<ParticlePoolBehaviour>& fields) {
    fields.Add("UseEmission", &ParticlePoolBehaviour::UseEmission);
    fields.Add("WithChildren", &ParticlePoolBehaviour::WithChildren);
    fields.Add("ParticleEffects", &ParticlePoolBehaviour::ParticleEffects);
    fields.Add("MinDelay", &ParticlePoolBehaviour::MinDelay);
}

void ParticlePoolBehaviour::EditorSetup() {
    ParticleEffects = FindEffects();
}

void ParticlePoolBehaviour::Reset() {
    for (const Ref<ParticleSystem>& effect : InternalParticleEffects()) {
        if (UseEmission) {
            effect->SetEmissionEnabled(true);
        } else {
            // A reused copy may still carry particles from its last use, so they are cleared
            // before the effect plays again.
            effect->Stop(WithChildren);
            effect->Clear(WithChildren);
            effect->Play(WithChildren);
        }
    }
    DespawnAfter(MaxDuration());
}

void ParticlePoolBehaviour::ClearAllParticles() {
    for (const Ref<ParticleSystem>& effect : InternalParticleEffects()) {
        effect->Clear();
    }
}

const ParticlePoolBehaviour::Effects& ParticlePoolBehaviour::InternalParticleEffects() {
    // An empty search result is kept too: the optional tells "not searched yet" from "found none".
    if (!cache) cache = ParticleEffects.empty() ? FindEffects() : ParticleEffects;
    return *cache;
}

float ParticlePoolBehaviour::MaxDuration() {
    if (!maxDuration) {
        maxDuration = DurationWithoutEffects;
        for (const Ref<ParticleSystem>& effect : InternalParticleEffects()) {
            maxDuration = std::max({*maxDuration, effect->StartLifetime(), effect->Duration});
        }
    }
    // MinDelay stays out of the kept value, so a change to it counts at the next spawn. A longest
    // effect of 5 with a MinDelay of 0.5 gives 5.5; without effects the result is -1 + 0.5 = -0.5.
    return *maxDuration + MinDelay;
}

ParticlePoolBehaviour::Effects ParticlePoolBehaviour::FindEffects() const {
    const std::vector<ParticleSystem*> found = cachedSceneObject().GetComponentsInChildren<ParticleSystem>();
    return {found.begin(), found.end()};
}

} // namespace Zeph
