/*
 * Keeps free items on a stack and makes a new one only when the stack is empty, so the item
 * released last is handed out first. Items that are out are not referenced here, only counted: the
 * active number is derived from the items made and those on the stack.
 */
#pragma once

#include "engine/base/Errors.h"
#include "framework/runtime/logging/ZephLogger.h"

#include <functional>
#include <memory>
#include <vector>

namespace Zeph {

inline constexpr std::string_view DoubleReleaseError =
    "Internal error. Trying to destroy object that is already released to pool.";

/// A stack of reusable plain objects.
template <class T>
class ObjectPool {
public:
    using Item = std::shared_ptr<T>;
    using Action = std::function<void(T&)>;

    /// Either action may be empty.
    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : ObjectPool([] { return std::make_shared<T>(); }, std::move(actionOnGet), std::move(actionOnRelease)) {}

    // An empty create function is accepted here; it throws only at a Get that finds the stack
    // empty.
    ObjectPool(std::function<Item()> actionOnCreate, Action actionOnGet, Action actionOnRelease)
        : m_ActionOnCreate(std::move(actionOnCreate)), m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)) {}

    Item Get() {
        Item item;
        if (m_Stack.empty()) {
            if (!m_ActionOnCreate) throw NullReferenceError("This pool has no function that makes its items.");
            item = m_ActionOnCreate();
            // Counted after the creation, so a create function that throws leaves the counts as
            // they were.
            ++made;
        } else {
            item = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        // Runs for new and reused items alike.
        if (m_ActionOnGet) m_ActionOnGet(*item);
        return item;
    }

    /// Each item is given back once for each `Get`; only an immediate repeat is noticed.
    void Release(Item element) {
        if (!element) throw NullReferenceError("There is no item to release.");
        if (!m_Stack.empty() && m_Stack.back() == element) ZephLogger::LogError(DoubleReleaseError);
        // Runs before the push, so an item whose action throws does not get back on the stack.
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(std::move(element));
    }

    /// Drops the free items and forgets those that are out.
    void Clear() {
        m_Stack.clear();
        made = 0;
    }

    int countAll() const { return made; }
    // With 5 made and 2 on the stack, 3 are out.
    int countActive() const { return made - countInactive(); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }

private:
    std::vector<Item> m_Stack;
    std::function<Item()> m_ActionOnCreate;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int made = 0;
};

} // namespace Zeph
