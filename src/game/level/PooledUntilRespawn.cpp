/*
 * Holds a copy's pool entry, and its place among the respawn listeners, from `Reset` until `Free`.
 */
#include "game/level/PooledUntilRespawn.h"

#include "game/events/EventQueue.h"

namespace Sylva {

void PooledUntilRespawn::Reset(PoolEntry po) {
    currentObject = std::move(po);
    EventQueue::PlayerRespawnListeners().Add(this);
}

void PooledUntilRespawn::Free() {
    currentObject = nullptr;
    FreeTokens();
    EventQueue::PlayerRespawnListeners().Remove(this);
}

void PooledUntilRespawn::Despawn() {
    // The local copy keeps the entry usable if `Free` clears the member during the call.
    if (const PoolEntry entry = currentObject) entry->Despawn(/*safe*/ true);
}

} // namespace Sylva
