#include "framework/runtime/poolmanager/PooledObject.h"

#include "engine/base/Format.h"

namespace Zeph::PoolManagement {

NullReferenceError NoPoolEventsError(std::string_view templateName) {
    return NullReferenceError(Format("\"{0}\" has no component for pool events.", templateName));
}

void SortablePooledObjectBase::Despawn(bool safe) {
    if (!InUse) return;
    // An interface that has gone with its copy is no error; one that was never there is.
    if (!PoolInterface && PoolInterface.Id() == ObjectId{}) throw NoPoolEventsError(TemplateName());

    // Cleared before the hooks below, which may despawn this entry again.
    InUse = false;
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
