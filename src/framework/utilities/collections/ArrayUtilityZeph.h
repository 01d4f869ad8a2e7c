#pragma once

#include "framework/utilities/collections/RangeExtension.h"

/// Operations on ranges of a fixed length, beyond those of RangeExtension.
namespace Zeph::ArrayUtilityZeph {

using namespace RangeExtension;

template <Indexable R>
bool Contains(const R& array, const ElementOf<R>& element) {
    return std::ranges::find(array, element) != std::ranges::end(array);
}

template <Indexable R>
ElementOf<R> FirstOrDefault(const R& array) {
    return AtOrDefault(array, 0);
}

template <Indexable R>
ElementOf<R> FirstOrDefault(const std::optional<R>& array) {
    return array ? FirstOrDefault(*array) : ElementOf<R>{};
}

template <Indexable R, class Predicate>
ElementOf<R> FirstOrDefault(const R& array, Predicate match, int startIndex = 0) {
    return Find(array, match, startIndex);
}

/// The element right after the first match.
template <Indexable R, class Predicate>
ElementOf<R> FindNext(const R& array, Predicate match, int startIndex = 0) {
    for (int i = startIndex; i + 1 < SizeOf(array); ++i) {
        if (std::invoke(match, At(array, i))) return At(array, i + 1);
    }
    return {};
}

/// The length of an array that may be absent.
template <Indexable R>
int LengthSafe(const std::optional<R>& array) {
    return array ? SizeOf(*array) : 0;
}

/// 0 for an empty array.
template <Indexable R>
int RandomIndex(const R& array) {
    return Engine::Random::Range(0, SizeOf(array));
}

/// -1 for an absent array.
template <Indexable R>
int RandomIndex(const std::optional<R>& array) {
    return array ? RandomIndex(*array) : -1;
}

/// Throws for an empty array.
template <Indexable R>
ElementOf<R> Random(const R& array) {
    return At(array, RandomIndex(array));
}

/// A copy that is one element longer.
template <Indexable R>
std::vector<ElementOf<R>> Add(const R& target, ElementOf<R> item) {
    auto longer = ToList(target);
    longer.push_back(std::move(item));
    return longer;
}

template <class T>
std::vector<T> CreateNewWithDefault(int length, const T& defaultValue) {
    if (length < 0) throw std::length_error("An array cannot have a negative length.");
    return std::vector<T>(length, defaultValue);
}

/// Copies a stretch, which may overlap its destination. A long copy that does not fit throws std::invalid_argument
/// and copies nothing; a short one copies what fits and then throws std::out_of_range.
template <Indexable Source, Indexable Destination>
void Copy(const Source& source, int sourceIndex, Destination& destination, int destinationIndex, int length) {
    constexpr int LongestShortCopy = 35;

    if (length < 1) return;
    int fitting = 0;
    if (sourceIndex >= 0 && destinationIndex >= 0) {
        fitting = std::clamp(std::min(SizeOf(source) - sourceIndex, SizeOf(destination) - destinationIndex), 0, length);
    }
    if (fitting < length && length > LongestShortCopy) throw std::invalid_argument("The copy does not fit the arrays.");

    if (fitting > 0) {
        const auto from = std::ranges::begin(source) + sourceIndex;
        const auto to = std::ranges::begin(destination) + destinationIndex;
        if (std::less<const void*>()(std::addressof(*from), std::addressof(*to))) {
            std::copy_backward(from, from + fitting, to + fitting);
        } else {
            std::copy(from, from + fitting, to);
        }
    }
    if (fitting < length) throw std::out_of_range("The copy ran past the end of an array.");
}

template <Indexable Source, Indexable Destination>
void Copy(const Source& source, Destination& destination, int length) {
    Copy(source, 0, destination, 0, length);
}

template <class T, class Predicate>
void RemoveAll(std::vector<T>& array, Predicate match) {
    std::erase_if(array, match);
}

template <Indexable R, class Action>
void ForEach(R&& array, Action action) {
    std::ranges::for_each(array, action);
}

} // namespace Zeph::ArrayUtilityZeph
