/*
 * Drives small scene components from the engine's callbacks and registers them by type. The
 * particle player finds its effect in Awake, restarts it in OnEnable and steps it in Update, each
 * time by the unscaled frame time.
 */
#include "framework/utilities/scene/SceneScripts.h"

#include "engine/base/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"

namespace Zeph {

void Rotator::Describe(Fields<Rotator>& fields) {
    fields.Add("Speed", &Rotator::Speed);
}

void Rotator::Update() {
    Transform& transform = cachedTransform();
    transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * Euler(Speed * Time::UnscaledDeltaTime())));
}

void ParticleTimescalePlayer::Awake() {
    effect = GetComponent<ParticleSystem>();
}

void ParticleTimescalePlayer::OnEnable() {
    if (effect) effect->Simulate(Time::UnscaledDeltaTime(), /*withChildren*/ true, /*restart*/ true);
}

void ParticleTimescalePlayer::Update() {
    // A restart here would hold the effect at its first step.
    if (effect) effect->Simulate(Time::UnscaledDeltaTime(), /*withChildren*/ true, /*restart*/ false);
}

void SortEdit::Describe(Fields<SortEdit>& fields) {
    fields.Add("Overriden", &SortEdit::Overriden);
}

void RegisterUtilityComponents() {
    ComponentTypes::Register<Rotator, ParticleTimescalePlayer, SortEdit>();
}

} // namespace Zeph
