#pragma once

#include <cstdint>
#include <string>

namespace Zeph::XJson {

/// A number in base ten, which holds amounts such as 0.1 exactly: `Significand` times ten to the `Exponent`.
struct Decimal {
    /// Keeps 15 significant digits and at most 28 places. Throws `std::overflow_error` from about 7.9E+28 on.
    static Decimal FromDouble(double number);

    /// Plain digits, never with an exponent.
    std::string ToString() const;

    std::int64_t Significand = 0;
    int Exponent = 0;
};

} // namespace Zeph::XJson
