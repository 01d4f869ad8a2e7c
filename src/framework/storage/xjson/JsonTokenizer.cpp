/*
 * Appends spelled values to a single static string. GetWriter starts a new text by emptying that
 * string, and later Write calls add to it in call order, so the reference it returns shows their
 * results until the next GetWriter. Commas, names and brackets between values are up to the
 * caller.
 */
#include "framework/storage/xjson/JsonTokenizer.h"

#include "framework/storage/xjson/JsonText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Zeph::XJson::JsonTokenizer {
namespace {

constexpr int Decimals = 3;

std::string& Text() {
    static std::string text;
    return text;
}

// Rounds to three decimals and keeps trailing zeros: 1.23456 gives 1.235 and 2 gives 2.000.
template <class Real>
std::string Fixed(Real number) {
    if (!std::isfinite(number)) return JsonText::General(number, Decimals);
    // Sized for the longest number: a float has up to 39 digits before the point, which with sign,
    // point and 3 decimals makes 44, or 38 + 3 + 3.
    char digits[std::numeric_limits<Real>::max_exponent10 + Decimals + 3];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, Decimals).ptr};
}

void WriteComposite(std::initializer_list<JsonText::NamedNumber> components) {
    Text() += JsonText::Composite(components, Fixed<float>);
}

} // namespace

std::string& GetWriter() {
    Text().clear();
    return Text();
}

void Write(bool value) {
    Text() += value ? "true" : "false";
}

void Write(std::int32_t value) {
    Text() += std::to_string(value);
}

void Write(std::int64_t value) {
    Text() += std::to_string(value);
}

void Write(std::uint64_t value) {
    Text() += std::to_string(value);
}

void Write(float value) {
    Text() += Fixed(value);
}

void Write(double value) {
    const std::string text = Fixed(value);
    Text() += text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

void Write(Decimal value) {
    Text() += value.ToString();
}

void Write(std::string_view text) {
    Text() += JsonText::Quoted(text);
}

// Without this overload a char pointer would convert to bool and come out as true or false.
void Write(const char* text) {
    Text() += text ? JsonText::Quoted(text) : "null";
}

void Write(Vector2 value) {
    WriteComposite({{"x", value.x}, {"y", value.y}});
}

void Write(Vector3 value) {
    WriteComposite({{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

void Write(Vector4 value) {
    WriteComposite({{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}});
}

void Write(Quaternion value) {
    Write(Vector4(value.x, value.y, value.z, value.w));
}

void Write(const Rect& value) {
    WriteComposite({{"x", value.x}, {"y", value.y}, {"width", value.width}, {"height", value.height}});
}

} // namespace Zeph::XJson::JsonTokenizer
