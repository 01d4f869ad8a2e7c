#include "framework/utilities/text/FormatExtension.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Zeph::FormatExtension {
namespace {

/// The number without its sign, rounded to the given decimals with exact halves going to the even neighbour.
std::string Magnitude(double number, int decimals) {
    std::array<char, 2 * std::numeric_limits<double>::max_exponent10> text;
    const auto end = std::to_chars(text.begin(), text.end(), std::abs(number), std::chars_format::fixed, decimals).ptr;
    return {text.data(), end};
}

bool IsZero(std::string_view digits) {
    return digits.find_first_not_of("0.") == std::string_view::npos;
}

std::string Grouped(std::string digits) {
    constexpr std::size_t GroupSize = 3;
    for (std::size_t end = std::min(digits.find('.'), digits.size()); end > GroupSize; end -= GroupSize) {
        digits.insert(end - GroupSize, 1, ',');
    }
    return digits;
}

/// A number that rounds to zero shows no minus sign, however small and negative it was.
std::string SignOf(double number, std::string_view digits) {
    return number < 0 && !IsZero(digits) ? "-" : "";
}

} // namespace

std::string ToFormattedString(double i) {
    const std::string digits = Magnitude(i, 0);
    return IsZero(digits) ? "" : SignOf(i, digits) + Grouped(digits);
}

std::string ToFormattedString(std::string_view i) {
    return std::string(i);
}

std::string ToCoinFormattedString(double i) {
    return i == 0 ? "0" : ToFormattedString(i);
}

std::string ToCoinFormattedString(std::string_view i) {
    return std::string(i);
}

std::string ToCurrencyFormattedString(double i) {
    const std::string digits = Magnitude(i, 2);
    return SignOf(i, digits) + "¤" + Grouped(digits);
}

std::string ToCurrencyFormattedString(std::string_view i) {
    return std::string(i);
}

std::string ToFixedDecimal(double i, int dec) {
    std::string digits = Magnitude(i, 0);
    const std::string sign = SignOf(i, digits);
    if (std::ssize(digits) < dec) digits.insert(0, dec - digits.size(), '0');
    return sign + digits;
}

std::string ToFixedDecimal(std::string_view i, int) {
    return std::string(i);
}

} // namespace Zeph::FormatExtension
