#pragma once

#include <string>
#include <string_view>

/// Numbers as a player reads them. A text passes through unchanged.
namespace Zeph::FormatExtension {

/// Rounded to a whole number, halves to the even one, and grouped by thousands: "1,234,567". A number that rounds
/// to zero gives an empty text.
std::string ToFormattedString(double i);
std::string ToFormattedString(std::string_view i);

/// The same, except that zero gives "0".
std::string ToCoinFormattedString(double i);
std::string ToCoinFormattedString(std::string_view i);

/// Grouped, rounded to two decimals as above, with the neutral currency sign: "¤1,234.50".
std::string ToCurrencyFormattedString(double i);
std::string ToCurrencyFormattedString(std::string_view i);

/// Padded with zeros in front to at least this many digits. A float is rounded to a whole number first, as above.
std::string ToFixedDecimal(double i, int dec);
std::string ToFixedDecimal(std::string_view i, int dec);

} // namespace Zeph::FormatExtension
