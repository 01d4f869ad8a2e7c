#pragma once

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "framework/Zeph.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zeph {

/// Anything with a size and an index: an array, a vector, a span.
template <class R>
concept Indexable = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

template <class R>
using ElementOf = std::ranges::range_value_t<R>;

/// What a selector makes of an element.
template <class R, class Selector>
using SelectedOf = std::remove_cvref_t<std::invoke_result_t<Selector&, const ElementOf<R>&>>;

/// How often a draw is repeated before it is taken to be one that can never qualify.
constexpr int MaxRandomDraws = 1'000'000;

/// Draws until a value is accepted. Throws std::logic_error when none ever is.
template <class Draw, class Predicate>
auto DrawUntil(Draw draw, Predicate accept) {
    for (int i = 0; i < MaxRandomDraws; ++i) {
        auto value = draw();
        if (accept(value)) return value;
    }
    throw std::logic_error("No random draw qualifies.");
}

/// What ArrayUtilityZeph and ListExtension agree on; both take these in as their own. A search that finds nothing
/// answers the element type's default value, and a bad index throws std::out_of_range. Each member that has an answer
/// for an absent range, such as a list that a stored record may leave out, also takes the range as an std::optional.
namespace RangeExtension {

template <Indexable R>
int SizeOf(const R& range) {
    return static_cast<int>(std::ranges::size(range));
}

template <Indexable R>
decltype(auto) At(R&& range, int index) {
    if (index < 0 || index >= SizeOf(range)) throw std::out_of_range(Format("Index {0} is out of range.", index));
    return std::ranges::begin(range)[index];
}

template <Indexable R>
ElementOf<R> AtOrDefault(const R& range, int index) {
    return index >= 0 && index < SizeOf(range) ? At(range, index) : ElementOf<R>{};
}

template <Indexable R, class Predicate>
bool Any(const R& range, Predicate match) {
    return std::ranges::any_of(range, match);
}

template <Indexable R, class Predicate>
bool All(const R& range, Predicate match) {
    return std::ranges::all_of(range, match);
}

template <Indexable R, class Predicate>
int Count(const R& range, Predicate match) {
    return static_cast<int>(std::ranges::count_if(range, match));
}

/// The first match at or after the start, or -1.
template <Indexable R, class Predicate>
int FindIndex(const R& range, Predicate match, int startIndex = 0) {
    for (int i = startIndex, size = SizeOf(range); i < size; ++i) {
        if (std::invoke(match, At(range, i))) return i;
    }
    return -1;
}

template <Indexable R, class Predicate>
ElementOf<R> Find(const R& range, Predicate match, int startIndex = 0) {
    return AtOrDefault(range, FindIndex(range, match, startIndex));
}

template <Indexable R, class Predicate>
std::vector<ElementOf<R>> FindAll(const R& range, Predicate match, int startIndex = 0) {
    std::vector<ElementOf<R>> found;
    for (int i = startIndex, size = SizeOf(range); i < size; ++i) {
        if (std::invoke(match, At(range, i))) found.push_back(At(range, i));
    }
    return found;
}

template <Indexable R>
ElementOf<R> LastOrDefault(const R& range) {
    return AtOrDefault(range, SizeOf(range) - 1);
}

template <Indexable R, class Predicate>
ElementOf<R> LastOrDefault(const R& range, Predicate match) {
    return Find(std::views::reverse(range), match);
}

/// The index of the largest value, the lowest among equals; -1 for an empty range. The best element's value is asked
/// for again at each step, so the selector is called twice for each element after the first.
template <Indexable R, class Selector = std::identity>
int MaxIndex(const R& range, Selector selector = {}) {
    const int size = SizeOf(range);
    if (size < 2) return size - 1;
    int best = 0;
    for (int i = 1; i < size; ++i) {
        if (std::invoke(selector, At(range, i)) > std::invoke(selector, At(range, best))) best = i;
    }
    return best;
}

/// The element with the largest value, the first among equals. The selector is called once for each element, and not
/// at all when there is only one.
template <Indexable R, class Selector>
ElementOf<R> MaxValue(const R& range, Selector selector) {
    const int size = SizeOf(range);
    if (size < 2) return AtOrDefault(range, 0);
    int best = 0;
    auto bestValue = std::invoke(selector, At(range, 0));
    for (int i = 1; i < size; ++i) {
        if (auto value = std::invoke(selector, At(range, i)); value > bestValue) {
            best = i;
            bestValue = std::move(value);
        }
    }
    return At(range, best);
}

/// The largest value, or -1 for an empty range.
template <Indexable R, class Selector = std::identity>
SelectedOf<R, Selector> Max(const R& range, Selector selector = {}) {
    if (std::ranges::empty(range)) return -1;
    auto best = std::invoke(selector, At(range, 0));
    for (int i = 1; i < SizeOf(range); ++i) {
        best = std::max(best, std::invoke(selector, At(range, i)));
    }
    return best;
}

template <Indexable R, class Selector = std::identity>
int MaxIndex(const std::optional<R>& range, Selector selector = {}) {
    return range ? MaxIndex(*range, selector) : -1;
}

template <Indexable R, class Selector>
ElementOf<R> MaxValue(const std::optional<R>& range, Selector selector) {
    return range ? MaxValue(*range, selector) : ElementOf<R>{};
}

template <Indexable R, class Selector = std::identity>
SelectedOf<R, Selector> Max(const std::optional<R>& range, Selector selector = {}) {
    return range ? Max(*range, selector) : -1;
}

/// Adds up in index order. Integers wrap.
template <Indexable R, class Selector = std::identity>
SelectedOf<R, Selector> Sum(const R& range, Selector selector = {}) {
    SelectedOf<R, Selector> sum{};
    for (const auto& element : range) {
        if constexpr (std::integral<decltype(sum)>) {
            __builtin_add_overflow(sum, std::invoke(selector, element), &sum);
        } else {
            sum = sum + std::invoke(selector, element);
        }
    }
    return sum;
}

/// Draws an index with a chance of its weight in the given total; -1 when the draw lies beyond all the weights.
template <Indexable R, class Selector = std::identity>
int RandomIndexByWeight(const R& range, int total, Selector weightOf = {}) {
    long long rest = Random::Range(0, total);
    return FindIndex(range, [&](const auto& element) { return (rest -= std::invoke(weightOf, element)) < 0; });
}

/// Draws an index with a chance of its share of the weights; -1 when they are all 0.
template <Indexable R, std::invocable<const ElementOf<R>&> Selector = std::identity>
int RandomIndexByWeight(const R& range, Selector weightOf = {}) {
    return RandomIndexByWeight(range, Sum(range, weightOf), weightOf);
}

template <Indexable R, class Selector>
ElementOf<R> RandomElementByWeight(const R& range, Selector weightOf) {
    return AtOrDefault(range, RandomIndexByWeight(range, weightOf));
}

template <Indexable R>
void Swap(R& range, int first, int second) {
    using std::swap;
    swap(At(range, first), At(range, second));
}

/// Exchanges random pairs within [startIndex, length). A count below 1 means one exchange an element, and a negative
/// length the whole range. This mixes; it does not give every order the same chance.
template <Indexable R>
R& Randomize(R& range, int swapcount = 0, int startIndex = 0, int length = -1) {
    if (length < 0) length = SizeOf(range);
    if (swapcount < 1) swapcount = SizeOf(range);
    for (int i = 0; i < swapcount; ++i) {
        const int first = Random::Range(startIndex, length);
        const int second = Random::Range(startIndex, length);
        Swap(range, first, second);
    }
    return range;
}

template <Indexable R>
std::vector<ElementOf<R>> ToList(const R& range) {
    return {std::ranges::begin(range), std::ranges::end(range)};
}

/// The elements' texts with the separator between them, or "[]" when there are none.
template <Indexable R>
std::string ToStringFull(const R& range, std::string_view separator = ", ") {
    if (std::ranges::empty(range)) return "[]";
    std::string text = ToText(At(range, 0));
    for (int i = 1; i < SizeOf(range); ++i) {
        text.append(separator).append(ToText(At(range, i)));
    }
    return text;
}

template <Indexable R>
std::string ToStringFull(const std::optional<R>& range, std::string_view separator = ", ") {
    return range ? ToStringFull(*range, separator) : "null";
}

} // namespace RangeExtension
} // namespace Zeph
