#pragma once

#include "framework/utilities/collections/RangeExtension.h"

#include <unordered_map>

/// Operations on growable lists, beyond those of RangeExtension.
namespace Zeph::ListExtension {

using namespace RangeExtension;

template <Indexable R, class Predicate>
bool Contains(const R& list, Predicate match, int startIndex = 0) {
    return FindIndex(list, match, startIndex) >= 0;
}

template <Indexable R, class Predicate>
ElementOf<R> FindOr(const R& list, Predicate match, const ElementOf<R>& defaultValue) {
    const int index = FindIndex(list, match);
    return index < 0 ? defaultValue : At(list, index);
}

/// The first match. Throws std::runtime_error when there is none.
template <Indexable R, class Predicate>
ElementOf<R> First(const R& list, Predicate match) {
    const int index = FindIndex(list, match);
    if (index < 0) throw std::runtime_error("No element!");
    return At(list, index);
}

template <Indexable R, class Predicate>
int FindIndexOr(const R& list, Predicate match, int returnIfNotFound = 0) {
    const int index = FindIndex(list, match);
    return index < 0 ? returnIfNotFound : index;
}

template <Indexable R, class Predicate>
std::vector<int> FindAllIndex(const R& list, Predicate match) {
    return FindAll(std::views::iota(0, SizeOf(list)), [&](int i) { return std::invoke(match, At(list, i)); });
}

/// The first index for which match(invoker, element) holds, or -1.
template <Indexable R, class Predicate, class Invoker>
int FindIndexNonAlloc(const R& list, Predicate match, const Invoker& invoker) {
    return FindIndex(list, [&](const auto& element) { return match(invoker, element); });
}

template <Indexable R, class Predicate, class Invoker>
bool ExistsNonAlloc(const R& list, Predicate match, const Invoker& invoker) {
    return FindIndexNonAlloc(list, match, invoker) >= 0;
}

/// Sets the value to the first match, or resets it when there is none.
template <Indexable R, class Predicate>
bool TryGetValue(const R& list, Predicate match, ElementOf<R>& value) {
    const int index = FindIndex(list, match);
    value = AtOrDefault(list, index);
    return index >= 0;
}

template <Indexable R>
ElementOf<R> LastOr(const R& list, const ElementOf<R>& def) {
    return std::ranges::empty(list) ? def : LastOrDefault(list);
}

/// The last element that does not match.
template <Indexable R, class Predicate>
ElementOf<R> LastExcept(const R& list, Predicate match) {
    return LastOrDefault(list, std::not_fn(match));
}

/// -1 for an empty list.
template <Indexable R, class Selector>
float Average(const R& list, Selector selector) {
    return std::ranges::empty(list) ? -1.0f : Sum(list, selector) / static_cast<float>(SizeOf(list));
}

template <Indexable R, class Selector>
float Average(const std::optional<R>& list, Selector selector) {
    return list ? Average(*list, selector) : -1.0f;
}

template <Indexable R, class Selector>
std::vector<SelectedOf<R, Selector>> Select(const R& list, Selector selector) {
    std::vector<SelectedOf<R, Selector>> selected;
    selected.reserve(SizeOf(list));
    std::ranges::transform(list, std::back_inserter(selected), selector);
    return selected;
}

/// Refills the buffer with the selected values, leaving out null pointers and handles and empty optionals.
template <Indexable R, class Selector, class W>
std::vector<W>& SelectNotNull(const R& list, Selector selector, std::vector<W>& buffer) {
    buffer.clear();
    for (const auto& element : list) {
        W value = std::invoke(selector, element);
        if constexpr (requires { *value; }) {
            if (!value) continue;
        }
        buffer.push_back(std::move(value));
    }
    return buffer;
}

template <Indexable R, class Selector>
std::vector<SelectedOf<R, Selector>> SelectNotNull(const R& list, Selector selector) {
    std::vector<SelectedOf<R, Selector>> selected;
    SelectNotNull(list, selector, selected);
    return selected;
}

/// Appends the item unless some element matches.
template <class T, class Predicate>
bool TryAdd(std::vector<T>& list, const std::type_identity_t<T>& item, Predicate match) {
    if (Any(list, match)) return false;
    list.push_back(item);
    return true;
}

/// Appends the item unless the list already holds it.
template <class T>
bool TryAdd(std::vector<T>& list, const std::type_identity_t<T>& item) {
    return TryAdd(list, item, [&](const T& element) { return element == item; });
}

/// The distinct selected values, in the order they were first seen.
template <Indexable R, class Selector>
std::vector<SelectedOf<R, Selector>> SelectDistinct(const R& list, Selector selector) {
    std::vector<SelectedOf<R, Selector>> seen;
    for (const auto& element : list) {
        TryAdd(seen, std::invoke(selector, element));
    }
    return seen;
}

/// The first element for each distinct selected value.
template <Indexable R, class Selector>
std::vector<ElementOf<R>> SelectDistinctValues(const R& list, Selector selector) {
    std::vector<SelectedOf<R, Selector>> seen;
    return FindAll(list, [&](const auto& element) { return TryAdd(seen, std::invoke(selector, element)); });
}

template <class T>
void RemoveLast(std::vector<T>& list, int removeCount = 1) {
    if (removeCount < 0) throw std::out_of_range("Cannot remove a negative number of elements.");
    list.erase(list.end() - std::min(removeCount, SizeOf(list)), list.end());
}

template <Indexable R>
std::vector<ElementOf<R>> WithoutLast(const R& list, int skipCount = 1) {
    auto shorter = ToList(list);
    RemoveLast(shorter, skipCount);
    return shorter;
}

/// -1 for an empty list.
template <Indexable R>
int RandomIndex(const R& list, int startIndex = 0) {
    return std::ranges::empty(list) ? -1 : Engine::Random::Range(startIndex, SizeOf(list));
}

template <Indexable R>
int RandomIndex(const std::optional<R>& list, int startIndex = 0) {
    return list ? RandomIndex(*list, startIndex) : -1;
}

/// The default value for an empty list.
template <Indexable R>
ElementOf<R> Random(const R& list) {
    return AtOrDefault(list, RandomIndex(list));
}

template <Indexable R>
ElementOf<R> Random(const std::optional<R>& list) {
    return list ? Random(*list) : ElementOf<R>{};
}

/// A random element among those that do not match. Throws std::logic_error when all do.
template <Indexable R, class Predicate>
ElementOf<R> RandomExcept(const R& list, Predicate match) {
    return DrawUntil([&] { return ElementOf<R>(At(list, RandomIndex(list))); }, std::not_fn(match));
}

/// A random element among those of the highest priority.
template <Indexable R, class Selector>
ElementOf<R> RandomByMaxPriority(const R& list, Selector priorityOf) {
    const int highest = Max(list, priorityOf);
    return Random(FindAll(list, [&](const auto& element) { return std::invoke(priorityOf, element) == highest; }));
}

/// Sorts the keys, stably, and moves the values along. The comparer answers below, at or above 0.
template <Indexable Keys, Indexable Values, class Comparer>
void Sort(Keys& keys, Values& values, Comparer comparer) {
    for (int i = 1; i < SizeOf(keys); ++i) {
        if (i >= SizeOf(values)) throw std::out_of_range("There are fewer values than keys.");
        for (int j = i; j > 0 && comparer(At(keys, j - 1), At(keys, j)) > 0; --j) {
            Swap(keys, j - 1, j);
            Swap(values, j - 1, j);
        }
    }
}

template <Indexable R>
std::vector<ElementOf<R>> ToArray(const R& list) {
    return ToList(list);
}

/// Throws std::invalid_argument when two elements have the same key.
template <Indexable R, class Selector>
std::unordered_map<SelectedOf<R, Selector>, ElementOf<R>> ToDictionary(const R& list, Selector keyOf) {
    std::unordered_map<SelectedOf<R, Selector>, ElementOf<R>> dictionary;
    for (const auto& element : list) {
        const bool added = dictionary.emplace(std::invoke(keyOf, element), element).second;
        if (!added) throw std::invalid_argument("Two elements have the same key.");
    }
    return dictionary;
}

/// Calls the action with every match. Elements that the action appends are not visited.
template <Indexable R, class Predicate, class Action>
void InvokeAll(R& list, Predicate match, Action action) {
    for (int i = 0, size = SizeOf(list); i < size; ++i) {
        if (std::invoke(match, At(list, i))) std::invoke(action, At(list, i));
    }
}

template <class T, class Predicate, class Action>
void InvokeAndRemoveAll(std::vector<T>& list, Predicate match, Action action) {
    InvokeAll(list, match, action);
    std::erase_if(list, match);
}

} // namespace Zeph::ListExtension

namespace Zeph::IListExtensions {

using RangeExtension::Find;

} // namespace Zeph::IListExtensions
