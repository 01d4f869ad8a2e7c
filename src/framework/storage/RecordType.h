#pragma once

#include "engine/base/Fields.h"
#include "framework/Zeph.h"
#include "framework/storage/storagemanager/StorageHooks.h"

namespace Zeph {

/// Marks a record that is stored in the engine's JSON form.
class IEngineJsonSerializable {};

/// A record whose type travels beside it; empty for "no record".
using AnyRecord = std::shared_ptr<void>;

/// A type as storage sees it: its field list and the interfaces it implements. See `RecordTypeOf`.
struct RecordType {
    const TypeInfo& Info;
    bool IsEngineJsonSerializable;
    /// Null when the type has no hooks.
    IStorageHook* (*Hooks)(void* record);
};

template <class T>
const RecordType& RecordTypeOf() {
    constexpr auto hooks = []([[maybe_unused]] void* record) -> IStorageHook* {
        if constexpr (std::derived_from<T, IStorageHook>) return static_cast<T*>(record);
        return nullptr;
    };
    static const RecordType type{TypeOf<T>(), std::derived_from<T, IEngineJsonSerializable>, hooks};
    return type;
}

/// Gives a value what its constructor would, as if it had been replaced by a new one.
inline void ResetToDefault(const TypeInfo& type, void* value) {
    if (type.Create && type.Assign) type.Assign(value, type.Create().get());
}

} // namespace Zeph
