/*
 * Gives the boss's projectiles their shared aim, trail and ending. A burst puts a patch of
 * darkness where the projectile is and then returns the projectile to its pool. The patch is
 * pooled as well, and goes back when it is disabled outside of loading.
 */
#include "game/boss/MediumBossProjectile.h"

#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Collider2D.h"
#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "game/elements/Darkness.h"
#include "game/heroine/PlayerController.h"

namespace Sylva {

void MediumBossProjectile::ZephAwake() {
    trail = GetSceneObject().GetComponentInChildren<TrailRenderer>();
}

void MediumBossProjectile::Free() {
    PooledUntilRespawn::Free();
    // Without this, a reused projectile could still show the trail of its last flight.
    trail->Clear();
}

void MediumBossProjectile::AimAt(PlayerController& player) {
    pc = player;
    targetTransform = player.GetTransform();
}

void MediumBossProjectile::Burst() {
    MediumBossSpawnableDarkness::Spawn(GetTransform().Position());
    Despawn();
}

void MediumBossProjectile::BurstOnHeroine(const Collider2D& other) {
    // The spawned check keeps a further contact from leaving a second patch after the first has
    // burst it.
    if (IsSpawned() && other.GetComponent<DarknessDetector>()) Burst();
}

MediumBossSpawnableDarkness* MediumBossSpawnableDarkness::Spawn(Vector3 pos) {
    return PoolManagement::ObjectPool::Spawn<MediumBossSpawnableDarkness>(
        "Terrain_Elements/Darkness/MediumBossSpawnableDarkness", pos);
}

void MediumBossSpawnableDarkness::OnDisablePartial() {
    if (!LoadingHandler::IsLoading()) Despawn();
}

} // namespace Sylva
