/*
 * Marks the end of the level: it gives its position to the map on loading, announces when it comes
 * into view and plays a sound at the first touch. The respawn and level-end events switch its
 * particles off and on.
 */
#include "game/elements/EndPoint.h"

#include "game/events/EventQueue.h"
#include "game/level/MapController.h"
#include "game/tables/AudioManagerGenerated.h"

namespace Sylva {

void EndPoint::Describe(Fields<EndPoint>& fields) {
    fields.Add("Particles", &EndPoint::Particles);
}

void EndPoint::MapLoadObject(MapController& mapc) {
    mapc.EndPoint = GetTransform().Position();
}

void EndPoint::OnTriggerEnter2D(Collider2D&) {
    if (!endEffect) endEffect = AudioManagerGenerated::Assets_Resources_SFX_end_gate_effect_wav.Play();
}

void EndPoint::OnBecameVisible() {
    EventQueue::NotifyOnEndPointBecameVisible();
}

// `OnDisable` undoes both registrations, so the lists do not keep a gate that is disabled.
void EndPoint::OnEnable() {
    EventQueue::PlayerRespawnListeners().Add(this);
    EventQueue::LevelEndListeners().Add(this);
}

void EndPoint::OnDisable() {
    EventQueue::PlayerRespawnListeners().Remove(this);
    EventQueue::LevelEndListeners().Remove(this);
}

void EndPoint::ShowParticles(bool shown) {
    for (const Ref<SceneObject>& particles : Particles) {
        particles->SetActive(shown);
    }
}

} // namespace Sylva
