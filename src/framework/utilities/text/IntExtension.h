#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zeph {

/// How a language writes whole numbers.
struct NumberFormat {
    std::string NegativeSign = "-";
};

/// Whole numbers to and from text, and as sets of bits.
namespace IntExtension {

/// The numbers from 0 up to here have their texts made once.
constexpr int CacheSize = 1000;
using TextCache = std::array<std::string, CacheSize>;

/// All that an int can hold.
inline constexpr std::array PowersOfTen = {1,       10,        100,        1000,        10'000,
                                           100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

/// The shared texts "0" to "999".
const TextCache& intCache();

/// The decimal text, from the cache if it is there. It fits a string's own storage, so nothing is allocated.
std::string ToStringFast(int number);
std::string ToStringFast(int number, const NumberFormat& format);

/// The number in a pattern such as "{0:D2}", formatted once and remembered.
const std::string& ToStringFast(int number, std::string_view format);

/// Reads an optional minus sign and digits. Nothing is validated: every character counts as a digit, and the sum wraps.
int ToInt32(std::string_view value);

/// The number of characters in the decimal text, a minus sign included.
int GetLength(int number);
/// The number of digits of a number that is not negative. Throws std::invalid_argument for a negative one.
int GetLengthPositive(int number);

/// Writes the decimal text at the index and returns the index after it. Throws std::out_of_range if it does not fit.
int Fill(int number, std::span<char> table, int index);
/// The same for a number that is not negative, which has no sign to write. Throws std::invalid_argument for a
/// negative one.
int FillPositive(int number, std::span<char> table, int index);

constexpr int AddFlag(int flags, int flag) {
    return flags | flag;
}

constexpr int RemoveFlag(int flags, int flag) {
    return flags & ~flag;
}

/// Whether any of the flag's bits is set.
constexpr bool HasFlag(int flags, int flag) {
    return (flags & flag) != 0;
}

/// Bit indices count modulo 32.
constexpr int AddBit(int flags, int bitIndex) {
    return AddFlag(flags, 1 << (bitIndex & 31));
}

constexpr int RemoveBit(int flags, int bitIndex) {
    return RemoveFlag(flags, AddBit(0, bitIndex));
}

constexpr bool HasBit(int flags, int bitIndex) {
    return HasFlag(flags, AddBit(0, bitIndex));
}

/// The position of one of the set bits, or -1 when there is none.
int RandomBit(int bits);

/// Adds the increment; a sum that reaches max goes round again from defaultValue, which must lie below max.
int IncrementCeil(int i, int max, int incrementValue, int defaultValue);

std::vector<int> ToIntArray(std::span<const std::uint16_t> values);

} // namespace IntExtension

/// 64-bit numbers as sets of bits. Bit indices count modulo 64.
namespace LongExtension {

constexpr std::int64_t AddBit(std::int64_t flags, int bitIndex) {
    return flags | std::int64_t{1} << (bitIndex & 63);
}

constexpr std::int64_t RemoveBit(std::int64_t flags, int bitIndex) {
    return flags & ~AddBit(0, bitIndex);
}

constexpr bool HasBit(std::int64_t flags, int bitIndex) {
    return (flags & AddBit(0, bitIndex)) != 0;
}

/// The position of one of the set bits, or -1 when there is none.
int RandomBit(std::int64_t bits);

} // namespace LongExtension
} // namespace Zeph
