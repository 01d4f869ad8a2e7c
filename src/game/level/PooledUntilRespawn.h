#pragma once

#include "framework/runtime/behaviours/ZephBehaviour.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "framework/runtime/poolmanager/PooledObject.h"
#include "game/events/Listeners.h"

namespace Sylva {

/// The base of what is shot or thrown in a level: the heroine's next respawn sends it back to its pool.
class PooledUntilRespawn : public CallbackBehaviour<ZephBehaviour>, public IPoolEvents, public IPlayerRespawnListener {
public:
    // An override calls its base.
    void Reset(PoolEntry po) override;
    void Free() override;
    void OnPlayerRespawn(Vector3) override { Despawn(); }

protected:
    /// Does nothing to a copy that is not out of a pool.
    void Despawn();
    bool IsSpawned() const { return currentObject != nullptr; }

private:
    PoolEntry currentObject;
};

} // namespace Sylva
