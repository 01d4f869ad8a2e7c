#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// The shortest text that reads back as the same number, whatever the locale.
std::string ToText(float value);
std::string ToText(double value);
/// "(1, 2.5)"
std::string ToText(Vector2 value);
std::string ToText(Vector3 value);

inline std::string ToText(std::string_view text) {
    return std::string(text);
}

/// Whole numbers and enumerations as digits, a flag as "True" or "False", a character as itself.
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T> std::string ToText(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return std::to_string(value);
    }
}

/// The number that the whole text spells, read as the platform's parse reads it: white space may stand around it, and
/// the locale plays no part. None for any other text.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(WhiteSpace) + 1));
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Puts texts[n] in the place of each "{n}". "{{" and "}}" give one brace; any other brace stays as it is.
std::string FormatTexts(std::string_view pattern, std::span<const std::string> texts);

/// Format("{0} of {1}", 3, 4) gives "3 of 4".
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<std::string, sizeof...(Arguments)> texts{ToText(arguments)...};
    return FormatTexts(pattern, texts);
}

} // namespace Engine
