#include "framework/runtime/poolmanager/PooledObject.h"

namespace Zeph::PoolManagement {

void SortablePooledObjectBase::Despawn(bool safe) {
    // Cleared first, because the hooks below may despawn this entry again.
    if (!std::exchange(InUse, false)) return;

    if (PoolInterface) PoolInterface->Free();
    // After the pool was cleared and filled again, this index is somebody else's.
    if (SortInterface && SortInterface->Holds(*this)) SortInterface->Sort(Index);
    OnDespawn(safe);
}

void SortablePooledObjectBase::FinalizeObject() {
    PoolInterface = nullptr;
    SortInterface = nullptr;
    OnFinalizeObject();
}

} // namespace Zeph::PoolManagement
