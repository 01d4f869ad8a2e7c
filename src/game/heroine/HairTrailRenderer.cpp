/*
 * Listens for respawns while enabled, and wipes the trail on its own object, if there is one, then
 * and when disabled.
 */
#include "game/heroine/HairTrailRenderer.h"

#include "engine/graphics/LineRenderer.h"
#include "game/events/EventQueue.h"

namespace Sylva {

void HairTrailRenderer::OnEnable() {
    EventQueue::PlayerRespawnListeners().Add(this);
}

void HairTrailRenderer::OnDisable() {
    ClearTrail();
    EventQueue::PlayerRespawnListeners().Remove(this);
}

void HairTrailRenderer::ClearTrail() {
    if (auto* trail = GetComponent<TrailRenderer>()) trail->Clear();
}

} // namespace Sylva
