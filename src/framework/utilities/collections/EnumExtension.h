#pragma once

#include "framework/utilities/collections/ArrayUtilityZeph.h"

#include <cstdint>
#include <utility>

/// Enumerations as choices and as sets of flags.
namespace Zeph::EnumExtension {

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Any of the members, with equal chance. They are listed by a function `EnumValues(T)` beside the enumeration, or
/// counted from its `EnumNames(T)` when they run from 0 up.
template <Enumeration T>
T RandomEnum() {
    if constexpr (requires { EnumValues(T{}); }) {
        return ArrayUtilityZeph::Random(EnumValues(T{}));
    } else {
        return static_cast<T>(ArrayUtilityZeph::Random(std::views::iota(0, RangeExtension::SizeOf(EnumNames(T{})))));
    }
}

/// Throws std::overflow_error for a negative value.
template <Enumeration T>
std::uint64_t BitsOf(T value) {
    const auto number = +static_cast<std::underlying_type_t<T>>(value);
    if (std::cmp_less(number, 0)) throw std::overflow_error("A negative value is not a set of flags.");
    return number;
}

/// Whether the checked state has a flag that the state lacks.
template <Enumeration T>
bool MatchesFlag(T state, T checkedState) {
    return (BitsOf(checkedState) & ~BitsOf(state)) != 0;
}

/// Whether the two share a flag.
template <Enumeration T>
bool ContainsFlag(T state, T checkedState) {
    return (BitsOf(state) & BitsOf(checkedState)) != 0;
}

} // namespace Zeph::EnumExtension
