#pragma once

#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "framework/runtime/poolmanager/PooledObject.h"

namespace Zeph {

/// The base of a pooled copy's behaviour: it keeps the pool entry, and despawns when any job of its own fires.
class BaseBehaviourPoolable : public CallbackBehaviour<BaseBehaviour>, public IPoolEvents, public IDespawn {
public:
    static constexpr std::string_view TypeName = "BaseBehaviourPoolable";
    enum { MID_DESPAWN_UNSAFE };

    void Reset(PoolEntry po) final;
    void Free() override { FreeTokens(); }
    /// Throws NullReferenceError for a copy that no pool has spawned.
    void Despawn(bool safe) final;
    void DespawnUnsafe() { Despawn(false); }
    void OnCallback(int /*methodID*/, float /*time*/) override { DespawnUnsafe(); }

    /// Prepares the template; only tools call it.
    virtual void EditorSetup() {}
    /// The copy has been spawned: this is where its effect starts.
    virtual void Reset() {}
    virtual void OnBeforeDespawn() {}
    virtual void OnDespawn(bool /*safe*/) {}

    Token DespawnUnsafeToken{this};

protected:
    /// Counts game time, so a pause or slow motion stretches it.
    void DespawnAfter(float seconds);

private:
    PoolEntry pooledObject;
};

} // namespace Zeph
