#pragma once

#include "engine/assets/LoadHandle.h"
#include "engine/tasks/Task.h"
#include "framework/Zeph.h"

namespace Zeph::CatalogHandleExtensions {

/// A task that ends when the load does. It ends normally after a failed load too: ask the handle for the result.
template <class T>
Task<> GetAwaiter(const LoadHandle<T>& handle) {
    const TaskSource<> source;
    handle.OnCompleted([source](const LoadHandle<T>&) { source.SetResult(); });
    return source.GetTask();
}

} // namespace Zeph::CatalogHandleExtensions
