#include "framework/utilities/text/FloatExtension.h"

#include "framework/utilities/text/IntExtension.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Zeph::FloatExtension {
namespace {

using IntExtension::PowersOfTen;
using IntExtension::TextCache;

constexpr int MaxPrecision = PowersOfTen.size() - 1;

using Scratch = std::array<char, MaxLength>;

/// The shared texts ".0" to ".999", without leading zeros.
const TextCache& decimalCache() {
    static const TextCache texts = [] {
        TextCache made;
        std::ranges::transform(IntExtension::intCache(), made.begin(), [](const auto& text) { return '.' + text; });
        return made;
    }();
    return texts;
}

std::string ToDecimalStringFast(int number) {
    return number < IntExtension::CacheSize ? decimalCache()[number] : '.' + IntExtension::ToStringFast(number);
}

/// False for NaN too.
bool FitsInt(double number) {
    return std::abs(number) < std::numeric_limits<int>::max();
}

template <std::floating_point Real>
std::string_view SpellExtreme(Real number, Scratch& scratch) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return {scratch.begin(), std::to_chars(scratch.begin(), scratch.end(), number, std::chars_format::scientific).ptr};
}

template <std::floating_point Real>
std::string_view Spell(Real number, int precision, Scratch& scratch) {
    if (!FitsInt(number)) return SpellExtreme(number, scratch);

    const int scale = PowersOfTen[std::clamp(precision, 0, MaxPrecision)];
    const Real magnitude = std::abs(number);
    int whole = static_cast<int>(magnitude);
    int fraction = precision > 0 ? static_cast<int>(std::nearbyint((magnitude - whole) * scale)) : 0;
    if (fraction == scale) {
        ++whole;
        fraction = 0;
    }

    int length = 0;
    if (number < 0) scratch[length++] = '-';
    length = IntExtension::FillPositive(whole, scratch, length);
    if (fraction > 0) scratch[length++] = '.';
    for (int place = scale / 10; fraction > 0; place /= 10) {
        scratch[length++] = static_cast<char>('0' + fraction / place);
        fraction %= place;
    }
    return {scratch.data(), static_cast<std::size_t>(length)};
}

template <std::floating_point Real>
int Write(Real number, std::span<char> table, int index, int precision) {
    Scratch scratch;
    const std::string_view text = Spell(number, precision, scratch);
    if (index < 0 || index + text.size() > table.size()) throw std::out_of_range("The number does not fit the table.");
    return index + static_cast<int>(text.copy(&table[index], text.size()));
}

} // namespace

std::string ToStringFast(float number, double precision) {
    Scratch scratch;
    if (!FitsInt(number)) return std::string(SpellExtreme(number, scratch));

    int digits = 0;
    while (digits < MaxPrecision && PowersOfTen[digits + 1] <= precision) {
        ++digits;
    }
    double whole = 0;
    const int fraction = static_cast<int>(std::modf(std::abs(double{number}), &whole) * PowersOfTen[digits]);

    std::string decimals = ToDecimalStringFast(fraction);
    if (fraction > 0) decimals.insert(1, digits - IntExtension::GetLength(fraction), '0');
    return (number < 0 ? "-" : "") + IntExtension::ToStringFast(static_cast<int>(whole)) + decimals;
}

int Fill(float number, std::span<char> table, int index) {
    return Write(number, table, index, 3);
}

int Fill(double number, std::span<char> table, int index, int precision) {
    return Write(number, table, index, precision);
}

} // namespace Zeph::FloatExtension
