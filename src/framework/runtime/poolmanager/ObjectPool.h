#pragma once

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

    ObjectPool(std::function<Item()> actionOnCreate, Action actionOnGet, Action actionOnRelease)
        : actionOnCreate(std::move(actionOnCreate)), actionOnGet(std::move(actionOnGet)),
          actionOnRelease(std::move(actionOnRelease)) {}

    Item Get() {
        Item item;
        if (stack.empty()) {
            item = actionOnCreate();
            ++made;
        } else {
            item = std::move(stack.back());
            stack.pop_back();
        }
        if (actionOnGet) actionOnGet(*item);
        return item;
    }

    /// Each item is given back once for each `Get`; only an immediate repeat is noticed.
    void Release(Item element) {
        if (!stack.empty() && stack.back() == element) ZephLogger::LogError(DoubleReleaseError);
        if (actionOnRelease) actionOnRelease(*element);
        stack.push_back(std::move(element));
    }

    /// Drops the free items and forgets those that are out.
    void Clear() {
        stack.clear();
        made = 0;
    }

    int countAll() const { return made; }
    int countActive() const { return made - countInactive(); }
    int countInactive() const { return static_cast<int>(stack.size()); }

private:
    std::vector<Item> stack;
    std::function<Item()> actionOnCreate;
    Action actionOnGet;
    Action actionOnRelease;
    int made = 0;
};

} // namespace Zeph
