/*
 * Turns the lexer's symbols into JSON tokens, one per Read, and checks the grammar on the way. A
 * stack of awaited closing brackets takes the place of recursion; when it is empty, the next
 * symbol starts a new text. Within a container, position decides which symbols may follow.
 * Malformed text throws, and input that ends inside a text also ends the reading.
 */
#include "framework/storage/xjson/JsonReader.h"

#include "framework/storage/xjson/JsonException.h"

#include <charconv>

namespace Zeph::XJson {
namespace {

constexpr int MaxTreeDepth = 256;

void Require(ParserToken symbol, ParserToken expected) {
    if (symbol != expected) throw JsonException(symbol);
}

// Succeeds only if the number uses up the whole text and fits the type, so 12.5 is no integer: the
// parse stops at the point. On failure value is left alone.
template <class Number>
bool TryParse(const std::string& text, JsonScalar& value) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = number;
    return true;
}

} // namespace

JsonReader::JsonReader(std::string json_text) : lexer(std::move(json_text)) {}

JsonReader::JsonReader(std::istream& reader) : lexer(reader) {}

bool JsonReader::Read() {
    // Cleared first, so that a Read that returns false or throws leaves no old token behind.
    token = JsonToken::None;
    token_value = std::monostate();
    if (end_of_input) return false;
    if (closers.empty()) return StartText();
    ReadInContainer();
    return true;
}

void JsonReader::Close() {
    end_of_input = true;
    end_of_json = true;
}

void JsonReader::RequireTreeDepth(int depth) {
    // A depth of 256 still passes, 257 throws.
    if (depth > MaxTreeDepth) throw JsonException("The JSON text is nested too deeply");
}

bool JsonReader::StartText() {
    if (!lexer.NextToken()) {
        Close();
        return false;
    }
    const ParserToken symbol = lexer.Token();
    if (symbol != ParserToken::OpenBracket) Require(symbol, ParserToken::OpenBrace);
    end_of_json = false;
    ReadValue(symbol);
    return true;
}

void JsonReader::ReadInContainer() {
    ParserToken symbol = NextSymbol();
    if (position == Position::AfterName) {
        Require(symbol, ParserToken::Colon);
        ReadValue(NextSymbol());
        return;
    }

    const bool inObject = closers.back() == ParserToken::CloseBrace;
    // Only the innermost container's own bracket closes it: in [1} the brace is not the awaited
    // bracket, so a comma is required in its place and the check throws. A closed container is
    // itself a value of its parent, hence AfterValue.
    if (symbol == closers.back()) {
        token = inObject ? JsonToken::ObjectEnd : JsonToken::ArrayEnd;
        closers.pop_back();
        position = Position::AfterValue;
        end_of_json = closers.empty();
        return;
    }

    if (position == Position::AfterValue) {
        Require(symbol, ParserToken::Comma);
        // The closing bracket is not looked for again after a comma, so [1,] throws in ReadValue.
        symbol = NextSymbol();
    }
    if (inObject) {
        Require(symbol, ParserToken::Quote);
        ReadString(JsonToken::PropertyName);
        position = Position::AfterName;
    } else {
        ReadValue(symbol);
    }
}

void JsonReader::ReadValue(ParserToken symbol) {
    position = Position::AfterValue;
    switch (symbol) {
    case ParserToken::OpenBrace:
        token = JsonToken::ObjectStart;
        closers.push_back(ParserToken::CloseBrace);
        position = Position::AfterOpening;
        break;
    case ParserToken::OpenBracket:
        token = JsonToken::ArrayStart;
        closers.push_back(ParserToken::CloseBracket);
        position = Position::AfterOpening;
        break;
    case ParserToken::True:
    case ParserToken::False:
        token = JsonToken::Boolean;
        token_value = symbol == ParserToken::True;
        break;
    case ParserToken::Quote: ReadString(JsonToken::String); break;
    case ParserToken::Number: ProcessNumber(lexer.StringValue()); break;
    case ParserToken::Null: token = JsonToken::Null; break;
    default: throw JsonException(symbol);
    }
}

void JsonReader::ReadString(JsonToken kind) {
    NextSymbol(); // the characters
    token_value = lexer.StringValue();
    NextSymbol(); // the closing quote
    // Set last, so that a text cut off inside its quotes leaves no token of this kind.
    token = kind;
}

// Takes the narrowest type that holds the number: 7 is an Int, 3000000000 a Long and 1e2 a Double
// of 100. Double is tried only with a point or exponent, so an integer too large for 64 bits is
// not rounded to one.
void JsonReader::ProcessNumber(const std::string& text) {
    if (TryParse<std::int32_t>(text, token_value)) {
        token = JsonToken::Int;
    } else if (TryParse<std::int64_t>(text, token_value)) {
        token = JsonToken::Long;
    } else if (text.find_first_of(".eE") != std::string::npos && TryParse<double>(text, token_value)) {
        token = JsonToken::Double;
    } else {
        // A number that no type can hold reads as 0.
        token = JsonToken::Int;
        token_value = std::int32_t{0};
    }
}

ParserToken JsonReader::NextSymbol() {
    if (lexer.NextToken()) return lexer.Token();
    // Closing before the throw makes a later Read return false instead of resuming the broken
    // text.
    Close();
    throw JsonException("Input doesn't evaluate to proper JSON text");
}

} // namespace Zeph::XJson
