#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <list>
#include <optional>

namespace Engine {

/// A list of handlers that are called in the order they were added. A handler may add and remove handlers.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    /// Returns the number by which the handler can be removed.
    int Add(Handler handler) { return entries.emplace_back(Entry{std::move(handler), std::nullopt, ++lastId}).id; }

    /// Adds a handler that goes when its owner does, so it may safely capture the owner.
    int Add(const Referable& owner, Handler handler) {
        return entries.emplace_back(Entry{std::move(handler), owner.Identity(), ++lastId}).id;
    }

    void Remove(int id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }

    void Remove(const Referable& owner) {
        RemoveIf([&owner](const Entry& entry) { return entry.owner == owner.Identity(); });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool IsEmpty() const {
        for (const Entry& entry : entries) {
            if (entry.IsLive()) return false;
        }
        return true;
    }

    /// A handler that is added meanwhile waits for the next call. What a handler throws reaches the caller.
    void operator()(Arguments... arguments) {
        const Call call(*this);
        const int newest = lastId;
        for (Entry& entry : entries) {
            if (entry.id <= newest && entry.IsLive()) entry.handler(arguments...);
        }
    }

private:
    struct Entry {
        Handler handler;
        std::optional<ObjectId> owner;
        int id = 0;
        bool isRemoved = false;

        bool IsLive() const { return !isRemoved && (!owner || owner->IsAlive()); }
    };

    /// Keeps removed entries in place while any handler is on the stack.
    struct Call {
        explicit Call(Event& event) : event(event) { ++event.runningCalls; }
        ~Call() {
            --event.runningCalls;
            event.Sweep();
        }
        Event& event;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (Entry& entry : entries) {
            if (matches(entry)) entry.isRemoved = true;
        }
        Sweep();
    }

    void Sweep() {
        if (runningCalls == 0) entries.remove_if([](const Entry& entry) { return !entry.IsLive(); });
    }

    std::list<Entry> entries;
    int lastId = 0;
    int runningCalls = 0;
};

} // namespace Engine
