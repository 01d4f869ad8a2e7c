/*
 * Fills a pool by taking entries and giving them back, and makes the entry that wraps each new
 * copy.
 */
#include "framework/runtime/poolmanager/SceneObjectPool.h"

#include "framework/runtime/poolmanager/BufferedListPool.h"

namespace Zeph::PoolManagement {

void SimpleSceneObjectPool::Precache(const SceneObject& original, int amount) {
    const auto taken = BufferedListPool<PoolEntry>::Get();
    for (int i = 0; i < amount; ++i) {
        taken->Add(Get(original));
    }
    // Despawning inside the first loop would let Get return the same entry each time, so an empty
    // pool asked for 3 would end up with one.
    for (const PoolEntry& entry : *taken) {
        entry->Despawn(false);
    }
    BufferedListPool<PoolEntry>::Release(taken);
}

std::shared_ptr<PooledSceneObject> SimpleSceneObjectPool::OnCreateNew(SceneObject& copy) {
    return std::make_shared<PooledSceneObject>(copy, *this, size);
}

} // namespace Zeph::PoolManagement
