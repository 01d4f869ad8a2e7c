/*
 * Turns darkness harmless when light infuses it and lethal again on respawn, and tells an
 * `IDarknessCollider` about contacts with the lethal kind.
 */
#include "game/elements/Darkness.h"

#include "engine/physics/Collider2D.h"

namespace Sylva {
namespace {

bool IsLethal(const Collider2D& collider) {
    // A collider without a `Darkness` beside it counts as harmless.
    const auto* darkness = collider.GetComponent<Darkness>();
    return darkness && darkness->IsLethal;
}

} // namespace

void Darkness::Describe(Fields<Darkness>& fields) {
    fields.Add("IsLethal", &Darkness::IsLethal);
}

void Darkness::LightInfuse() {
    // Deactivation comes first because the detector passes on an exit only while `IsLethal` holds;
    // an exit raised by this call must still find it true.
    GetSceneObject().SetActive(false);
    IsLethal = false;
}

void Darkness::OnPlayerRespawn(Vector3) {
    GetSceneObject().SetActive(true);
    IsLethal = true;
    isInfuseable = true;
}

void DarknessDetector::Describe(Fields<DarknessDetector>& fields) {
    fields.Add("DarknessCollider", &DarknessDetector::DarknessCollider);
}

void DarknessDetector::OnTriggerEnter2D(Collider2D& other) {
    if (DarknessCollider && IsLethal(other)) DarknessCollider->OnDarknessCollision();
}

void DarknessDetector::OnTriggerExit2D(Collider2D& other) {
    if (DarknessCollider && IsLethal(other)) DarknessCollider->OnDarknessCollisionExit();
}

} // namespace Sylva
