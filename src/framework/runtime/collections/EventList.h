#pragma once

#include "framework/runtime/collections/BufferedList.h"

namespace Zeph {

/// A list of listeners that holds each of them once.
template <class T>
class EventList : public BufferedList<T> {
public:
    void Add(T item) {
        if (!this->Contains(item)) BufferedList<T>::Add(std::move(item));
    }
};

template <class T>
using EventQueueList = EventList<T>;

} // namespace Zeph
