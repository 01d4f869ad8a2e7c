/*
 * Fills numbered placeholders with texts that are already converted. The pattern is consumed from
 * the front, and each placeholder goes to Expand, which picks the text by index and pads it if a
 * style follows the colon. Reject throws for a bad index or style and for an unclosed brace.
 * Inserted texts are not scanned again, so braces in them stay.
 */
#include "framework/utilities/text/CompositeFormat.h"

#include <charconv>
#include <stdexcept>

namespace Zeph {
namespace {

[[noreturn]] void Reject(std::string_view part) {
    throw std::invalid_argument(Format("Cannot format \"{0}\".", part));
}

std::size_t ParseCount(std::string_view digits) {
    // Eight bits limit an index or a D width to 255; a sign, an empty text or trailing characters
    // are refused too.
    std::uint8_t count = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), count);
    if (error != std::errc() || end != digits.end()) Reject(digits);
    return count;
}

/// How many digits a style such as "D3" or "000" asks for.
std::size_t DigitsOf(std::string_view style) {
    if (style.starts_with('D')) return style.size() > 1 ? ParseCount(style.substr(1)) : 0;
    if (style.find_first_not_of('0') != style.npos) Reject(style);
    return style.size();
}

/// The text for what stands between a pair of braces.
std::string Expand(std::string_view placeholder, std::span<const std::string> texts) {
    const std::size_t colon = placeholder.find(':');
    const std::size_t index = ParseCount(placeholder.substr(0, colon));
    if (index >= texts.size()) Reject(placeholder);

    std::string text = texts[index];
    if (colon == placeholder.npos) return text;
    // Zeros go in after a minus, which does not count as a digit: -7 with D3 becomes "-007".
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    const std::size_t length = sign + DigitsOf(placeholder.substr(colon + 1));
    if (text.size() < length) text.insert(sign, length - text.size(), '0');
    return text;
}

} // namespace

std::string CompositeFormatTexts(std::string_view pattern, std::span<const std::string> texts) {
    std::string result;
    while (!pattern.empty()) {
        // Doubled braces must be tested first, or "{{" would be read as a placeholder.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern.front();
            pattern.remove_prefix(2);
        } else if (pattern.starts_with('{')) {
            const std::size_t close = pattern.find('}');
            if (close == pattern.npos) Reject(pattern);
            result += Expand(pattern.substr(1, close - 1), texts);
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return result;
}

} // namespace Zeph
