#pragma once

#include "framework/runtime/collections/BufferedList.h"
#include "framework/runtime/poolmanager/ListPool.h"

namespace Zeph {

/// The process-wide pool of buffered lists of one element type.
template <class T>
class BufferedListPool : public SharedListPool<BufferedList<T>> {
public:
    /// An empty list, with room for `minLength` elements if that is given.
    static std::shared_ptr<BufferedList<T>> Get(int minLength = 0) {
        auto list = SharedListPool<BufferedList<T>>::Get();
        if (minLength > 0) list->MakeLargerThan(minLength);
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
        Pool& pool = Lasting<Pool>();
        return pool.Length > 0 ? pool.Pop() : std::make_shared<BufferedList<T>>();
    }

    /// The smallest list that fits, else the largest one grown; it holds `minLength` default values.
    static List Get(int minLength) {
        Pool& pool = Lasting<Pool>();
        List list;
        if (const int fit = FirstLargerThan(minLength - 1); fit < pool.Length) {
            list = pool[fit];
            pool.RemoveAt(fit);
        } else {
            list = Get();
            list->MakeLargerThan(minLength);
        }
        list->Length = minLength;
        return list;
    }

    /// A null list is ignored, and so is one without a buffer: it has nothing worth keeping.
    static void Release(List list) {
        if (!list || list->Capacity() == 0) return;
        list->Clear();
        const int place = FirstLargerThan(list->Capacity());
        Lasting<Pool>().Insert(place, std::move(list));
    }

private:
    struct Pool : BufferedList<List> {};

    static int FirstLargerThan(int capacity) {
        const Pool& pool = Lasting<Pool>();
        int index = 0;
        while (index < pool.Length && pool[index]->Capacity() <= capacity) {
            ++index;
        }
        return index;
    }
};

} // namespace Zeph
