#pragma once

#include <span>
#include <string>

/// Fractional numbers as text. NaN and the infinities are spelt out; a number beyond the range of int takes an
/// exponent.
namespace Zeph::FloatExtension {

/// No text that Fill writes is longer than this.
constexpr int MaxLength = 24;

/// The number cut, not rounded, to the fraction digits of a power of ten: 100 keeps two. A zero fraction reads ".0".
std::string ToStringFast(float number, double precision);

/// Writes the number at the index and returns the index after it. The fraction is rounded to three digits, or to the
/// given count (nine at most), and loses its trailing zeros. Throws std::out_of_range if the text does not fit.
int Fill(float number, std::span<char> table, int index);
int Fill(double number, std::span<char> table, int index, int precision = 3);

} // namespace Zeph::FloatExtension
