/*
 * Spawns each effect from the object pool by its template path and hands back the component found
 * there. The effects return to the pool by themselves, so a caller should not keep the pointer for
 * long.
 */
#include "game/elements/Effects.h"

#include "framework/runtime/poolmanager/PoolManagement.h"
#include "game/heroine/PlayerController.h"

namespace Sylva {

namespace Pool = PoolManagement::ObjectPool;

SylvaBirthEffectController* SylvaBirthEffectController::Spawn(Vector3 pos) {
    return Pool::Spawn<SylvaBirthEffectController>("Effects/Sylva_Birth_Effect", pos);
}

SylvaDeathEffectController* SylvaDeathEffectController::Spawn(const PlayerController& playerC) {
    // Position and rotation are read once and no parent is given, so the effect stays where she
    // died.
    return Pool::Spawn<SylvaDeathEffectController>("Effects/Sylva_Death_Effect", nullptr, playerC.Position(),
                                                   playerC.GetTransform().Rotation());
}

TeleportEffectController* TeleportEffectController::Spawn(Vector3 pos) {
    return Pool::Spawn<TeleportEffectController>("Effects/Teleport_Effect", pos);
}

DarknessDeathParticle* DarknessDeathParticle::Spawn(Vector3 startPos, Transform* parent) {
    // The pool takes the parent before the position, the reverse of this method's own order.
    // `DestroyableDarkness` passes a null parent.
    return Pool::Spawn<DarknessDeathParticle>("Effects/Darkness_Death_Particle", parent, startPos);
}

SylvaBlastEffect* SylvaBlastEffect::Spawn(Vector3 startPos, Transform* parent) {
    return Pool::Spawn<SylvaBlastEffect>("Effects/Sylva_Blast_Effect", parent, startPos);
}

} // namespace Sylva
