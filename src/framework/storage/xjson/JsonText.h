#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// The spellings of strings and numbers that all JSON writers share.
namespace Zeph::XJson::JsonText {

inline constexpr int FloatDigits = 7;
inline constexpr int DoubleDigits = 15;

/// Appends the inside of a string literal, in printable ASCII only.
void AppendEscaped(std::string& output, std::string_view text);

/// The text as a string literal.
std::string Quoted(std::string_view text);

/// The number rounded to that many significant digits: plain when it is of moderate size, else like 1.5E+20.
std::string General(double number, int significantDigits);

/// One named number of a vector, rectangle or colour.
struct NamedNumber {
    std::string_view Name;
    float Value;
};

/// An object of named numbers with no spaces, each number spelled by `spell`.
std::string Composite(std::initializer_list<NamedNumber> components, std::string (*spell)(float));

} // namespace Zeph::XJson::JsonText
