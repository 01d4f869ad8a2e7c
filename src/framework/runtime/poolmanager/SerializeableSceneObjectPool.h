#pragma once

#include "framework/runtime/poolmanager/PoolTemplate.h"

namespace Zeph::PoolManagement {

/// An entry that also names its pool-events component in a form that the engine can store.
class SerializablePooledObjectBase : public SortablePooledObjectBase {
public:
    using SortablePooledObjectBase::SortablePooledObjectBase;

    Ref<Component> PoolInterfaceObject;
};

/// Such an entry for a copy of a scene object.
class SerializablePooledSceneObject : public SceneObjectEntry<SerializablePooledObjectBase> {
public:
    SerializablePooledSceneObject(SceneObject& copy, ISortable& sortable, int index)
        : SceneObjectEntry(copy, sortable, index), transform(copy.GetTransform()) {
        PoolInterfaceObject = PoolInterface.As<Component>();
    }

    Ref<Transform> transform;
};

/// An entry that keeps the copy's first component of type T at hand.
template <class T>
class SerializablePooledSceneObjectWithScript : public SerializablePooledSceneObject {
public:
    SerializablePooledSceneObjectWithScript(SceneObject& copy, ISortable& sortable, int index)
        : SerializablePooledSceneObject(copy, sortable, index), Script(copy.GetComponent<T>()) {}

    Ref<T> Script;

protected:
    void OnFinalizeObject() override {
        SerializablePooledSceneObject::OnFinalizeObject();
        Script = nullptr;
    }
};

/// A pool that a behaviour holds as a field of its own and fills ahead of time.
template <class T>
class SerializableSceneObjectPoolTemplate : public PoolTemplate<T> {
public:
    using Entry = std::shared_ptr<T>;

    static void Describe(Fields<SerializableSceneObjectPoolTemplate>& fields) {
        fields.Add("PrecacheSize", &SerializableSceneObjectPoolTemplate::PrecacheSize);
        fields.Add("ReferenceObject", &SerializableSceneObjectPoolTemplate::ReferenceObject);
    }

    Entry Get() {
        if (!std::exchange(isInitialized, true)) Relink();
        return this->Take([this]() -> SceneObject& { return Instantiate(*ReferenceObject); });
    }

    /// Without a rotation the copy keeps the one it has.
    Entry Spawn(Vector3 position, std::optional<Quaternion> rotation = {}) {
        const Entry entry = Get();
        entry->transform->SetPosition(position);
        if (rotation) entry->transform->SetLocalRotation(*rotation);
        if (!entry->PoolInterface) throw NoPoolEventsError(ReferenceObject->Name);
        entry->PoolInterface->Reset(entry);
        return entry;
    }

    /// Destroys every copy, in use or not, and makes `PrecacheSize` free ones. Both arguments may be null.
    void Precache(Transform* parent, const std::function<void(T&)>& onPreache) {
        for (const Entry& entry : Entries()) {
            if (entry->sceneObject) DestroyImmediate(*entry->sceneObject);
        }
        this->ClearCache();

        for (int i = 0; i < PrecacheSize; ++i) {
            const Entry entry = this->Append(Instantiate(*ReferenceObject));
            if (parent) entry->transform->SetParent(parent);
            entry->OnPrecache();
            if (onPreache) onPreache(*entry);
        }
        if (PrecacheSize > 0) this->firstAvailableIndex = 0;
        this->Trim();
    }

    /// Despawns the copies that are active in the hierarchy.
    void DespawnAll(bool /*safe*/) { DespawnFromTheBack(true); }
    void ForceDespawnAll(bool /*safe*/) { DespawnFromTheBack(false); }

    int PrecacheSize = 0;
    Ref<SceneObject> ReferenceObject;

private:
    /// A copy of the list, which despawning reorders.
    std::vector<Entry> Entries() const { return {this->array.begin(), this->array.begin() + this->size}; }

    /// Entries that come back from storage have lost both of their interfaces.
    void Relink() {
        for (const Entry& entry : Entries()) {
            entry->SortInterface = this;
            // A stored component that is no IPoolEvents links to nothing rather than fail here as a bad cast: the
            // spawn of that entry fails instead, with the error that names the template.
            entry->PoolInterface = entry->PoolInterfaceObject.template As<IPoolEvents>();
        }
    }

    // From the back, the swap of a despawn never moves an entry that is still to be visited.
    void DespawnFromTheBack(bool onlyActive) {
        for (int i = this->size - 1; i >= 0; --i) {
            const Entry entry = this->array[i];
            const bool exists = static_cast<bool>(entry->sceneObject);
            if (!onlyActive || (exists && entry->sceneObject->IsActiveInHierarchy())) entry->Despawn(!exists);
        }
    }

    bool isInitialized = false;
};

/// Such a pool with the plain entries.
class SerializeableSceneObjectPool final : public SerializableSceneObjectPoolTemplate<SerializablePooledSceneObject> {
public:
    static constexpr std::string_view TypeName = "SerializeableSceneObjectPool";

protected:
    Entry OnCreateNew(SceneObject& copy) override {
        return std::make_shared<SerializablePooledSceneObject>(copy, *this, size);
    }
};

} // namespace Zeph::PoolManagement
