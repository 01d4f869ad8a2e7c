/*
 * Ties a pooled copy to its pool entry. The entry is stored before the subclass's own Reset runs,
 * and a timed despawn comes back through OnCallback.
 */
#include "framework/runtime/poolmanager/BaseBehaviourPoolable.h"

namespace Zeph {

void BaseBehaviourPoolable::Reset(PoolEntry po) {
    pooledObject = std::move(po);
    Reset();
}

void BaseBehaviourPoolable::Despawn(bool safe) {
    // Runs before the entry is checked, so it is called even for a copy whose despawn then throws.
    OnBeforeDespawn();
    if (!pooledObject) throw NullReferenceError('"' + Name() + "\" was not spawned by a pool.");
    pooledObject->Despawn(safe);
    OnDespawn(safe);
}

void BaseBehaviourPoolable::DespawnAfter(float seconds) {
    DespawnUnsafeToken = CallbackManager::DelayedCallback(this, MID_DESPAWN_UNSAFE, seconds, /*unscaled*/ false);
}

} // namespace Zeph
