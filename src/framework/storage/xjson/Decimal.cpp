/*
 * Turns a double into a decimal by printing it in scientific form and reading the digits back as
 * whole numbers.
 */
#include "framework/storage/xjson/Decimal.h"

#include "framework/storage/xjson/JsonText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Zeph::XJson {
namespace {

constexpr double Limit = 0x1p96;
constexpr int MostPlaces = 28;

} // namespace

Decimal Decimal::FromDouble(double number) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(number) < Limit)) throw std::overflow_error("The number is out of the range of a decimal");

    constexpr int Places = JsonText::DoubleDigits - 1;
    char digits[32];
    std::string text(digits,
                     std::to_chars(digits, std::end(digits), number, std::chars_format::scientific, Places).ptr);
    std::erase(text, '.');
    // For 0.1 the text is now "100000000000000e-01". Parsing stops at the "e", which gives
    // 100000000000000 with exponent -15, and the loop below shortens that to 1 with exponent -1.
    Decimal result{std::stoll(text), std::stoi(text.substr(text.find('e') + 1)) - Places};

    while (result.Exponent < -MostPlaces || (result.Exponent < 0 && result.Significand % 10 == 0)) {
        result = {result.Significand / 10, result.Exponent + 1};
    }
    return result;
}

std::string Decimal::ToString() const {
    std::string digits = std::to_string(Significand);
    if (Exponent >= 0) return digits.append(Significand == 0 ? 0 : Exponent, '0');

    std::erase(digits, '-');
    const std::size_t places = -Exponent;
    // Pads so that a digit stands before the point: -5 with exponent -2 goes from "5" to "005",
    // then "0.05", then "-0.05".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, 1, '.');
    return Significand < 0 ? '-' + digits : digits;
}

} // namespace Zeph::XJson
