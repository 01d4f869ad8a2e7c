/*
 * Builds the messages of JSON errors, turning a token into its name and a character into UTF-8
 * text before the base class takes the string.
 */
#include "framework/storage/xjson/JsonException.h"

#include "engine/base/Utf8.h"

namespace Zeph::XJson {
namespace {

std::string NameOf(ParserToken token) {
    constexpr std::string_view Names[] = {
        "None", "Number",   "True",  "False",      "Null",  "CharSeq",   "Char",   "Text", "Object", "ObjectPrime",
        "Pair", "PairRest", "Array", "ArrayPrime", "Value", "ValueRest", "String", "End",  "Epsilon"};
    // A value outside the named range is shown as its number, since it would index past the table.
    if (token < ParserToken::None || token > ParserToken::Epsilon) return std::to_string(static_cast<int>(token));
    // The index is the distance from None, so the names must follow the enum's order without gaps.
    return std::string(Names[static_cast<int>(token) - static_cast<int>(ParserToken::None)]);
}

std::string TextOf(char32_t character) {
    std::string text;
    Engine::Utf8::Append(text, character);
    return text;
}

} // namespace

JsonException::JsonException() : runtime_error("Error in the application.") {}

JsonException::JsonException(const std::string& message) : runtime_error(message) {}

JsonException::JsonException(ParserToken token)
    : runtime_error("Invalid token '" + NameOf(token) + "' in input string") {}

JsonException::JsonException(char32_t character)
    : runtime_error("Invalid character '" + TextOf(character) + "' in input string") {}

} // namespace Zeph::XJson
