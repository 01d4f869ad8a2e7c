#include "framework/storage/xjson/JsonException.h"

#include "engine/base/Utf8.h"

namespace Zeph::XJson {
namespace {

std::string NameOf(ParserToken token) {
    switch (token) {
    case ParserToken::None: return "None";
    case ParserToken::Number: return "Number";
    case ParserToken::True: return "True";
    case ParserToken::False: return "False";
    case ParserToken::Null: return "Null";
    case ParserToken::CharSeq: return "CharSeq";
    default: return std::to_string(static_cast<int>(token));
    }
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
