#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Conversions between UTF-8 and code points. Malformed input never fails: it reads as U+FFFD.
namespace Engine::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Returns the code point at `position`, which must lie inside the text, and moves past it.
char32_t Next(std::string_view text, std::size_t& position);

/// Appends one code point; a surrogate or a value past U+10FFFF becomes the replacement character.
void Append(std::string& text, char32_t codePoint);

/// The same text with every malformed sequence replaced.
std::string Sanitize(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

} // namespace Engine::Utf8
