/*
 * Decodes and encodes UTF-8 one code point at a time; the conversions of whole strings are loops
 * over Next and Append. Next consumes at least one byte per call, so these loops end on any input.
 * Append replaces what has no valid encoding, so what it adds is well-formed.
 */
#include "engine/base/Utf8.h"

namespace Engine::Utf8 {
namespace {

constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

} // namespace

char32_t Next(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and a
    // lead above 0xF4 would pass the last code point.
    if (lead < 0xC2 || lead > 0xF4) return Replacement;

    int remaining = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the 5, 4 or 3 payload bits of the lead. For E2 82 AC the value grows from 0x2 to 0x82
    // to 0x20AC.
    char32_t codePoint = lead & (0x3F >> remaining);
    // The second byte's range rules out overlong forms, surrogates and values past the last code point.
    int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (; remaining > 0; --remaining) {
        if (position == text.size()) return Replacement;
        const auto byte = static_cast<unsigned char>(text[position]);
        // The byte that does not fit is not consumed, as it may begin the next character: C3 41
        // reads as U+FFFD and then "A".
        if (byte < lowest || byte > highest) return Replacement;
        codePoint = codePoint << 6 | (byte & 0x3F);
        ++position;
        lowest = 0x80;
        highest = 0xBF;
    }
    return codePoint;
}

void Append(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    if (codePoint > LastCodePoint || (codePoint >= HighSurrogates && codePoint < SurrogatesEnd)) {
        codePoint = Replacement;
    }
    int remaining = codePoint < 0x800 ? 1 : codePoint < FirstSupplementary ? 2 : 3;
    // The shift leaves the length mark in the low byte, 0xC0, 0xE0 or 0xF0 for 1, 2 or 3 further
    // bytes, and the cast drops the rest.
    text += static_cast<char>(0xFF80 >> remaining | codePoint >> 6 * remaining);
    while (remaining-- > 0) {
        text += static_cast<char>(0x80 | (codePoint >> 6 * remaining & 0x3F));
    }
}

std::string Sanitize(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        Append(clean, Next(text, position));
    }
    return clean;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t codePoint = Next(text, position);
        if (codePoint < FirstSupplementary) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 becomes D83D DE00. The low half needs no subtraction, since the low ten bits
            // of 0x10000 are zero.
            units += static_cast<char16_t>(HighSurrogates + ((codePoint - FirstSupplementary) >> 10));
            units += static_cast<char16_t>(LowSurrogates + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        const bool startsPair = codePoint >= HighSurrogates && codePoint < LowSurrogates && i + 1 < units.size();
        // A surrogate without its partner fails this test and goes to Append alone, which replaces
        // it.
        if (startsPair && units[i + 1] >= LowSurrogates && units[i + 1] < SurrogatesEnd) {
            codePoint = FirstSupplementary + ((codePoint - HighSurrogates) << 10) + (units[++i] - LowSurrogates);
        }
        Append(text, codePoint);
    }
    return text;
}

} // namespace Engine::Utf8
