#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Zeph.h"

namespace Zeph::PoolManagement {

/// Something that can go back to its pool.
class IDespawn {
public:
    virtual ~IDespawn() = default;
    /// With `safe`, a scene object that is already gone is no error.
    virtual void Despawn(bool safe) = 0;
};

/// The record that a pool keeps of one copy.
class PooledObjectBase : public IDespawn {
public:
    /// Its position in the pool's list.
    int Index = 0;
};

/// Shared with whoever will despawn the copy, who may still hold it after the pool was cleared.
using PoolEntry = std::shared_ptr<PooledObjectBase>;

/// What spawning, precaching or despawning a copy of a template without an `IPoolEvents` throws.
NullReferenceError NoPoolEventsError(std::string_view templateName);

/// What a pooled copy hears. Only the first such component of the copy does.
class IPoolEvents : public virtual Referable {
public:
    /// The copy has been spawned and placed; despawning the entry sends it back.
    virtual void Reset(PoolEntry po) = 0;
    /// The copy is about to go back.
    virtual void Free() = 0;
};

/// A pool, as its entries see it.
class ISortable : public virtual Referable {
public:
    /// Moves the entry at that index among the free ones.
    virtual void Sort(int index) = 0;
    /// False for an entry that the pool has dropped.
    virtual bool Holds(const PooledObjectBase& entry) const = 0;
};

/// An entry that is either in use or free, and tells its pool when it comes back.
class SortablePooledObjectBase : public PooledObjectBase {
public:
    explicit SortablePooledObjectBase(int index) { Index = index; }

    /// Does nothing to an entry that is not in use. An entry without an `IPoolEvents` stays in use and throws.
    void Despawn(bool safe) override;
    /// Marks a newly made entry as in use.
    void Activate() { InUse = true; }
    /// Lets go of everything that the entry refers to.
    void FinalizeObject();

    virtual void OnReuse() { Activate(); }
    virtual void OnPrecache() {}

    Ref<IPoolEvents> PoolInterface;
    Ref<ISortable> SortInterface;

protected:
    virtual void OnDespawn(bool /*safe*/) {}
    virtual void OnFinalizeObject() {}
    /// For errors: the copy carries its template's name.
    virtual std::string_view TemplateName() const = 0;

private:
    bool InUse = false;
};

/// Gives a kind of entry a copy, which is active while the entry is in use.
template <class Base>
class SceneObjectEntry : public Base {
public:
    SceneObjectEntry(SceneObject& copy, ISortable& sortable, int index) : Base(index), sceneObject(copy) {
        this->PoolInterface = copy.GetComponent<IPoolEvents>();
        this->SortInterface = sortable;
    }

    void OnReuse() override {
        Base::OnReuse();
        sceneObject->SetActive(true);
    }

    void OnPrecache() override { sceneObject->SetActive(false); }

    Ref<SceneObject> sceneObject;

protected:
    void OnDespawn(bool safe) override {
        if (sceneObject || !safe) sceneObject->SetActive(false);
    }

    void OnFinalizeObject() override { sceneObject = nullptr; }

    std::string_view TemplateName() const override { return sceneObject ? sceneObject->Name : std::string_view(); }
};

/// The entry of the pool manager's pools.
using PooledSceneObject = SceneObjectEntry<SortablePooledObjectBase>;

} // namespace Zeph::PoolManagement

namespace Zeph {

using PoolManagement::IDespawn;
using PoolManagement::IPoolEvents;
using PoolManagement::PoolEntry;

} // namespace Zeph
