/*
 * Shows the tree's effect and reports progress when its trigger is entered, and hides the effect
 * again on a respawn at the start. It listens for respawns only while enabled.
 */
#include "game/elements/TreeOfLight.h"

#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"
#include "game/screens/SylvaProgressController.h"

namespace Sylva {

void TreeOfLight::Describe(Fields<TreeOfLight>& fields) {
    fields.Add("ActivateEffect", &TreeOfLight::ActivateEffect);
}

void TreeOfLight::OnTriggerEnter2D(Collider2D& other) {
    if (!pc) pc = other.GetComponent<PlayerController>();
    ActivateEffect->SetActive(true);
    SylvaProgressController::UpdateTreeOfLifeProgress(GetSceneObject());
}

void TreeOfLight::OnPlayerRespawn(Vector3) {
    // A respawn at a checkpoint leaves the tree lit. Before the first entry pc is null, and there
    // is nothing to put out.
    if (pc && pc->RespawnsAtStart()) ActivateEffect->SetActive(false);
}

void TreeOfLight::OnEnable() {
    EventQueue::PlayerRespawnListeners().Add(this);
}

void TreeOfLight::OnDisable() {
    EventQueue::PlayerRespawnListeners().Remove(this);
}

} // namespace Sylva
