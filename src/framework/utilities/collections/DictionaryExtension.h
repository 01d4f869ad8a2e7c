#pragma once

#include "engine/base/Format.h"
#include "framework/Zeph.h"
#include "framework/utilities/collections/RangeExtension.h"

#include <any>
#include <compare>
#include <map>

/// Operations on maps, ordered or not.
namespace Zeph::DictionaryExtension {

/// What a merge does with a key that is already there.
enum class OnKeyCollision { Ignore, Overwrite };

/// Named values of any type. An empty std::any is a value that is present and null.
using Options = std::map<std::string, std::any, std::less<>>;

template <class K, class V>
void Deconstruct(const std::pair<K, V>& entry, std::remove_const_t<K>& key, V& value) {
    key = entry.first;
    value = entry.second;
}

template <class Map>
void AddOrSkip(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
    dictionary.try_emplace(key, std::move(value));
}

template <class Map>
void Set(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
    dictionary.insert_or_assign(key, std::move(value));
}

/// Chains the action after whatever the key already holds.
template <class Map>
void AddOrCombine(Map& dictionary, const typename Map::key_type& key, std::function<void()> action) {
    std::function<void()>& stored = dictionary[key];
    if (!stored) {
        stored = std::move(action);
    } else if (action) {
        stored = [first = std::move(stored), second = std::move(action)] {
            first();
            second();
        };
    }
}

/// The option, or else its default. With defaults given, a key in neither table throws std::out_of_range.
std::any GetBaseObject(const Options& options, const std::string& key, const Options* defaultOptions = nullptr);

/// GetBaseObject as a T, whose default value stands for null. Another type throws std::bad_any_cast.
template <class T>
T GetTypeArg(const Options& options, const std::string& key, const Options* defaultOptions = nullptr) {
    const std::any value = GetBaseObject(options, key, defaultOptions);
    return value.has_value() ? std::any_cast<T>(value) : T{};
}

/// A copy of the dictionary with the entries of a second one, or any range of pairs, merged in.
template <class Map, class Pairs>
Map Append(Map dictionary, const Pairs& additions, OnKeyCollision onCollision) {
    for (const auto& [key, value] : additions) {
        if (onCollision == OnKeyCollision::Overwrite) {
            Set(dictionary, key, value);
        } else {
            AddOrSkip(dictionary, key, value);
        }
    }
    return dictionary;
}

template <class Map>
Map Append(Map dictionary, OnKeyCollision onCollision, const std::vector<typename Map::value_type>& pairs) {
    return Append(std::move(dictionary), pairs, onCollision);
}

template <class Map, class Predicate>
bool AnyValue(const Map& dictionary, Predicate match) {
    return std::ranges::any_of(dictionary, match, &Map::value_type::second);
}

/// The first matching value, or the default value.
template <class Map, class Predicate>
typename Map::mapped_type FindValue(const Map& dictionary, Predicate match) {
    const auto found = std::ranges::find_if(dictionary, match, &Map::value_type::second);
    return found == dictionary.end() ? typename Map::mapped_type{} : found->second;
}

/// The matching values of any range of pairs, in its order. The predicate takes a value or a whole entry.
template <class Pairs, class Predicate>
auto FindAllValue(const Pairs& dictionary, Predicate match) {
    using Value = typename ElementOf<Pairs>::second_type;
    std::vector<Value> values;
    for (const auto& entry : dictionary) {
        if constexpr (std::predicate<Predicate&, const Value&>) {
            if (match(entry.second)) values.push_back(entry.second);
        } else {
            if (match(entry)) values.push_back(entry.second);
        }
    }
    return values;
}

/// A dictionary of the matching entries.
template <class Map, class Predicate>
Map FindAll(const Map& dictionary, Predicate match) {
    Map found;
    std::ranges::copy_if(dictionary, std::inserter(found, found.end()), match);
    return found;
}

/// The element with the greatest key, the first among equals, or the default value. In one pass, which asks each
/// element for its key once and copies only the element it returns.
template <std::ranges::forward_range R, class Selector>
requires std::three_way_comparable<std::invoke_result_t<Selector&, std::ranges::range_reference_t<R>>> ElementOf<R>
Max(R&& source, Selector keyOf) {
    auto best = std::ranges::begin(source);
    const auto end = std::ranges::end(source);
    if (best == end) return {};
    auto bestKey = std::invoke(keyOf, *best);
    for (auto element = std::next(best); element != end; ++element) {
        auto key = std::invoke(keyOf, *element);
        if (std::compare_three_way()(key, bestKey) > 0) {
            best = element;
            bestKey = std::move(key);
        }
    }
    return *best;
}

/// Logs a line for each entry: its key, a space and its value's text. A value of a type that has no text is shown by
/// the name of its type.
void PrintDictionary(const Options& dictionary);

} // namespace Zeph::DictionaryExtension
