#pragma once

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "framework/runtime/collections/EventList.h"
#include "game/Sylva.h"

namespace Sylva {

/// The listeners of one event, held weakly: one that dies without leaving is dropped unheard.
template <class Listener>
class ListenerList {
public:
    /// Allocates ahead of the first listener.
    void MakeRoom() {
        if (listeners.Capacity() == 0) listeners.Buffer.resize(ExpectedListeners);
    }

    /// Adding a listener again neither repeats nor moves it.
    void Add(Listener* listener) {
        MakeRoom();
        DropGone();
        listeners.Add(listener);
    }

    void Remove(Listener* listener) {
        // Only the slot is emptied, because a notification may be walking the list.
        if (const int index = listeners.IndexOf(listener); index != -1) listeners[index] = nullptr;
    }

    bool Contains(Listener* listener) const { return listeners.Contains(listener); }

    /// Calls the newest listener first. One added meanwhile waits for the next time; one removed is not called.
    template <class Call>
    void Notify(Call call) {
        ++notifying;
        for (int i = listeners.Length - 1; i >= 0; --i) {
            if (Listener* listener = listeners[i].Get()) Guarded([&] { call(*listener); });
        }
        --notifying;
    }

private:
    static constexpr int ExpectedListeners = 128;

    void DropGone() {
        if (notifying == 0) listeners.RemoveAll([](const Ref<Listener>& listener) { return !listener; });
    }

    EventQueueList<Ref<Listener>> listeners;
    int notifying = 0;
};

/// A function object that gives the list of one event, which is made on first use and lasts across all scenes.
template <class Listener>
struct ListenersOf {
    ListenerList<Listener>& operator()() const { return Lasting<ListenerList<Listener>>(); }
};

/// A function object that calls one operation of a listener interface on all its listeners.
template <auto Operation>
struct Notifier;

template <class Listener, class... Args, void (Listener::*Operation)(Args...)>
struct Notifier<Operation> {
    void operator()(Args... args) const {
        ListenersOf<Listener>()().Notify([&](Listener& listener) { (listener.*Operation)(args...); });
    }
};

} // namespace Sylva
