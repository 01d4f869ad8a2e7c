#include "framework/utilities/text/IntExtension.h"

#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "framework/Zeph.h"
#include "framework/utilities/text/StringExtension.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace Zeph {
namespace {

template <std::unsigned_integral Bits>
int RandomSetBit(Bits bits) {
    if (bits == 0) return -1;
    const int draw = std::max(Random::Range(0, std::numeric_limits<Bits>::digits), 1);
    for (int skipped = (draw - 1) % std::popcount(bits); skipped > 0; --skipped) {
        bits &= bits - 1;
    }
    return std::countr_zero(bits);
}

std::uint32_t ToInt32Impl(std::string_view value, int startIndex) {
    std::uint32_t sum = 0;
    for (const char16_t unit : Utf8::ToUtf16(value.substr(startIndex))) {
        sum = sum * 10 + (unit - u'0');
    }
    return sum;
}

int CountDigits(std::uint32_t number) {
    using IntExtension::PowersOfTen;
    return static_cast<int>(std::upper_bound(PowersOfTen.begin() + 1, PowersOfTen.end(), std::int64_t{number}) -
                            PowersOfTen.begin());
}

void RequireNonNegative(int number) {
    if (number < 0) throw std::invalid_argument("The number must not be negative.");
}

} // namespace

namespace IntExtension {

const TextCache& intCache() {
    static const TextCache texts = [] {
        TextCache made;
        std::ranges::generate(made, [number = 0]() mutable { return std::to_string(number++); });
        return made;
    }();
    return texts;
}

std::string ToStringFast(int number) {
    return number >= 0 && number < CacheSize ? intCache()[number] : std::to_string(number);
}

std::string ToStringFast(int number, const NumberFormat& format) {
    std::string text = ToStringFast(number);
    if (number < 0) text.replace(0, 1, format.NegativeSign);
    return text;
}

const std::string& ToStringFast(int number, std::string_view format) {
    return StringExtension::Format(format, number);
}

int ToInt32(std::string_view value) {
    return static_cast<int>(value.starts_with('-') ? 0 - ToInt32Impl(value, 1) : ToInt32Impl(value, 0));
}

int GetLength(int number) {
    return number < 0 ? 1 + CountDigits(0 - static_cast<std::uint32_t>(number)) : CountDigits(number);
}

int GetLengthPositive(int number) {
    RequireNonNegative(number);
    return GetLength(number);
}

int Fill(int number, std::span<char> table, int index) {
    const int length = GetLength(number);
    if (index < 0 || length > std::ssize(table) - index) throw std::out_of_range("The number does not fit the table.");
    std::to_chars(&table[index], &table[index] + length, number);
    return index + length;
}

int FillPositive(int number, std::span<char> table, int index) {
    RequireNonNegative(number);
    return Fill(number, table, index);
}

int RandomBit(int bits) {
    return RandomSetBit(static_cast<std::uint32_t>(bits));
}

int IncrementCeil(int i, int max, int incrementValue, int defaultValue) {
    const std::int64_t sum = std::int64_t{i} + incrementValue;
    if (sum < max) return static_cast<int>(sum);
    if (defaultValue >= max) throw std::invalid_argument("The default value must lie below the maximum.");
    return static_cast<int>(defaultValue + (sum - max) % (std::int64_t{max} - defaultValue));
}

std::vector<int> ToIntArray(std::span<const std::uint16_t> values) {
    return {values.begin(), values.end()};
}

} // namespace IntExtension

int LongExtension::RandomBit(std::int64_t bits) {
    return RandomSetBit(static_cast<std::uint64_t>(bits));
}

} // namespace Zeph
