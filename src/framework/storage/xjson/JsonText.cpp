/*
 * Spells strings and numbers for JSON in printable ASCII. AppendEscaped copies plain runs and
 * passes the rest on as UTF-16 units to be escaped one by one, while General and Composite spell
 * single numbers and groups of named ones.
 */
#include "framework/storage/xjson/JsonText.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Zeph::XJson::JsonText {
namespace {

bool IsPlain(char c) {
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

void AppendEscape(std::string& output, char16_t unit) {
    constexpr std::u16string_view Meanings = u"\"\\\b\t\n\f\r";
    constexpr std::string_view Letters = "\"\\btnfr";
    constexpr std::string_view HexDigits = "0123456789ABCDEF";

    output += '\\';
    if (const std::size_t index = Meanings.find(unit); index != std::u16string_view::npos) {
        output += Letters[index];
        return;
    }
    output += 'u';
    for (int shift = 12; shift >= 0; shift -= 4) {
        output += HexDigits[unit >> shift & 0xF];
    }
}

} // namespace

void AppendEscaped(std::string& output, std::string_view text) {
    for (auto start = text.begin(); start != text.end();) {
        const auto special = std::find_if_not(start, text.end(), IsPlain);
        output.append(start, special);
        start = std::find_if(special, text.end(), IsPlain);
        for (const char16_t unit : Engine::Utf8::ToUtf16({special, start})) {
            AppendEscape(output, unit);
        }
    }
}

std::string Quoted(std::string_view text) {
    std::string literal = "\"";
    AppendEscaped(literal, text);
    return literal += '"';
}

std::string General(double number, int significantDigits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Also catches -0, which would otherwise keep its sign.
    if (number == 0) return "0";

    // Room enough for 15 digits: with a sign, a point and an exponent such as e-308 they take 22
    // characters.
    char digits[32];
    char* end = std::to_chars(digits, std::end(digits), number, std::chars_format::general, significantDigits).ptr;
    std::replace(digits, end, 'e', 'E');
    return {digits, end};
}

std::string Composite(std::initializer_list<NamedNumber> components, std::string (*spell)(float)) {
    std::string text;
    for (const auto& [name, value] : components) {
        // The first name brings the opening brace, so components must not be empty. Names go in
        // unescaped.
        text += text.empty() ? "{\"" : ",\"";
        text += name;
        text += "\":";
        text += spell(value);
    }
    return text += '}';
}

} // namespace Zeph::XJson::JsonText
