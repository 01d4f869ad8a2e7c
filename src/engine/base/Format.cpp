/*
 * Turns numbers and vectors into text and fills patterns with texts made beforehand. The Format
 * template converts its arguments through ToText and passes them to FormatTexts.
 */
#include "engine/base/Format.h"

#include <charconv>

namespace Engine {
namespace {

template <class Number>
std::string ShortestText(Number value) {
    // These are spelled out here because to_chars would write "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 32> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

} // namespace

std::string ToText(float value) {
    return ShortestText(value);
}

std::string ToText(double value) {
    return ShortestText(value);
}

std::string ToText(Vector2 value) {
    return Format("({0}, {1})", value.x, value.y);
}

std::string ToText(Vector3 value) {
    return Format("({0}, {1}, {2})", value.x, value.y, value.z);
}

std::string FormatTexts(std::string_view pattern, std::span<const std::string> texts) {
    std::string result;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        // Skips the first of two equal braces and lets the second be copied below, so "{{0}}"
        // gives "{0}".
        if ((*at == '{' || *at == '}') && at + 1 != end && at[1] == *at) {
            ++at;
        } else if (*at == '{') {
            std::size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            // With two texts, "{5}" fails this test and is copied unchanged, character by
            // character.
            if (error == std::errc() && close != end && *close == '}' && index < texts.size()) {
                result += texts[index];
                at = close;
                continue;
            }
        }
        result += *at;
    }
    return result;
}

} // namespace Engine
