#pragma once

#include "framework/runtime/collections/BufferedList.h"
#include "framework/runtime/poolmanager/ListPool.h"

namespace Zeph {

/// The process-wide pool of buffered lists of one element type.
template <class T>
class BufferedListPool : public SharedListPool<BufferedList<T>> {
public:
    using SharedListPool<BufferedList<T>>::Get;

    /// An empty list with room for `minLength` elements.
    static std::shared_ptr<BufferedList<T>> Get(int minLength) {
        auto list = Get();
        list->MakeLargerThan(minLength);
        return list;
    }
};

/// A pool of buffered lists in order of capacity, so that a large buffer is not spent on a small request.
template <class T>
class BufferedListPool2 {
public:
    using List = std::shared_ptr<BufferedList<T>>;

    /// The largest list, empty.
    static List Get() {
        Pool& pool = s_BufferedListPool();
        List list = pool.Length > 0 ? pool.Pop() : std::make_shared<BufferedList<T>>();
        list->Length = 0;
        return list;
    }

    /// The smallest list that fits, else the largest one grown; it holds `minLength` default values.
    static List Get(int minLength) {
        Pool& pool = s_BufferedListPool();
        List list;
        if (const int fit = FirstLargerThan(minLength - 1); fit < pool.Length) {
            list = pool[fit];
            pool.RemoveAt(fit);
        } else {
            list = Get();
            list->MakeLargerThan(minLength);
        }
        list->Length = std::max(minLength, 0);
        return list;
    }

    /// A null list is ignored, and so is one without a buffer: it has nothing worth keeping.
    static void Release(List list) {
        if (!list || list->Capacity() == 0) return;
        list->Clear();
        list->Length = list->Capacity();
        const int place = FirstLargerThan(list->Length);
        s_BufferedListPool().Insert(place, std::move(list));
    }

private:
    /// While a list is in here, its `Length` records its capacity.
    struct Pool : BufferedList<List> {};

    static Pool& s_BufferedListPool() { return Lasting<Pool>(); }

    static int FirstLargerThan(int capacity) {
        const Pool& pool = s_BufferedListPool();
        int index = 0;
        while (index < pool.Length && pool[index]->Length <= capacity) {
            ++index;
        }
        return index;
    }
};

} // namespace Zeph
