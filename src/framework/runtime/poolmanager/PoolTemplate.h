#pragma once

#include "engine/base/Format.h"
#include "framework/runtime/collections/ListTemplate.h"
#include "framework/runtime/poolmanager/PooledObject.h"

namespace Zeph::PoolManagement {

/// A list of entries of type T that one index splits into a front in use and a free back.
template <class T>
class PoolTemplate : public DataStructures::ListTemplate<std::shared_ptr<T>>, public ISortable {
public:
    static constexpr int DEFAULT_INDEX = -1;

    void Sort(int index) override {
        const int lastInUse = (firstAvailableIndex == DEFAULT_INDEX ? this->size : firstAvailableIndex) - 1;
        if (lastInUse < 0) return;
        if (index != lastInUse) Swap(index, lastInUse);
        firstAvailableIndex = lastInUse;
    }

    bool Holds(const PooledObjectBase& entry) const override {
        return entry.Index < this->size && this->array[entry.Index].get() == &entry;
    }

    void Swap(int first, int second) {
        if (std::min(first, second) < 0 || std::max(first, second) >= this->size) {
            return Log::Error(
                Format("Invalid swappig index: first: {0} second: {1} length: {2}", first, second, this->size));
        }
        std::swap(this->array[first], this->array[second]);
        this->array[first]->Index = first;
        this->array[second]->Index = second;
    }

    /// Drops the entries. Their copies stay in the scene, and go with it.
    void ClearCache() {
        firstAvailableIndex = DEFAULT_INDEX;
        this->Clear();
    }

protected:
    /// Wraps a new copy in an entry with the index `size`.
    virtual std::shared_ptr<T> OnCreateNew(SceneObject& /*copy*/) { return nullptr; }

    /// Hands out the first free entry, or else one for what `makeCopy` returns.
    template <class MakeCopy>
    std::shared_ptr<T> Take(MakeCopy makeCopy) {
        while (firstAvailableIndex >= 0 && firstAvailableIndex < this->size) {
            const std::shared_ptr<T> entry = this->array[firstAvailableIndex];
            if (entry->sceneObject) {
                ++firstAvailableIndex;
                entry->OnReuse();
                return entry;
            }
            // The copy was destroyed from outside, along with the parent it was spawned under, say.
            Swap(firstAvailableIndex, this->size - 1);
            this->array[--this->size] = nullptr;
        }
        const std::shared_ptr<T> entry = Append(makeCopy());
        entry->Activate();
        firstAvailableIndex = DEFAULT_INDEX;
        return entry;
    }

    std::shared_ptr<T> Append(SceneObject& copy) {
        std::shared_ptr<T> entry = OnCreateNew(copy);
        if (!entry) throw NullReferenceError("This pool makes no entries.");
        this->Add(entry);
        return entry;
    }

    int firstAvailableIndex = DEFAULT_INDEX;
};

} // namespace Zeph::PoolManagement
