#pragma once

#include "engine/base/Lasting.h"
#include "framework/runtime/poolmanager/ObjectPool.h"

namespace Zeph {

/// The process-wide pool of one list type. A list comes out empty and keeps its capacity from use to use.
template <class List>
class SharedListPool {
public:
    static std::shared_ptr<List> Get() { return s_ListPool().Get(); }

    /// A null list is ignored.
    static void Release(std::shared_ptr<List> list) {
        if (list) s_ListPool().Release(std::move(list));
    }

    static int ActiveCount() { return s_ListPool().countActive(); }
    static int InactiveCount() { return s_ListPool().countInactive(); }
    static int Count() { return s_ListPool().countAll(); }
    static void Clear() { s_ListPool().Clear(); }

private:
    struct Pool : ObjectPool<List> {
        Pool() : ObjectPool<List>(nullptr, Empty) {}
    };

    static Pool& s_ListPool() { return Lasting<Pool>(); }

    static void Empty(List& list) {
        if constexpr (requires { list.clear(); }) {
            list.clear();
        } else {
            list.Clear();
        }
    }
};

template <class T>
using ListPool = SharedListPool<std::vector<T>>;

/// A pooled list that can give itself back.
template <class T>
class DisposableList : public std::vector<T>, public std::enable_shared_from_this<DisposableList<T>> {
public:
    void Dispose() { SharedListPool<DisposableList>::Release(this->shared_from_this()); }
};

template <class T>
using DisposableListPool = SharedListPool<DisposableList<T>>;

} // namespace Zeph
