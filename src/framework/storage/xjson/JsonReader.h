#pragma once

#include "framework/storage/xjson/Lexer.h"

#include <cstdint>
#include <iosfwd>
#include <variant>
#include <vector>

namespace Zeph::XJson {

/// What a token carries: nothing, a boolean, one of three kinds of number, or a text.
using JsonScalar = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string>;

/// Hands out the tokens of JSON text one by one and checks its grammar. A text is an object or an array.
class JsonReader {
public:
    explicit JsonReader(std::string json_text);

    /// Reads what is left of a stream, which stays the caller's.
    explicit JsonReader(std::istream& reader);

    /// Moves to the next token; false when the input is exhausted. Throws `JsonException` at malformed text.
    bool Read();

    /// Ends the reading: every later `Read` returns false.
    void Close();

    /// The reader itself takes any depth. Code that recurses over the tokens calls this to keep its stack safe.
    static void RequireTreeDepth(int depth);

    JsonToken Token() const { return token; }
    const JsonScalar& Value() const { return token_value; }
    bool EndOfInput() const { return end_of_input; }

    /// Whether the last token completed a whole text. Another text may follow it.
    bool EndOfJson() const { return end_of_json; }

    bool AllowComments() const { return lexer.AllowComments; }
    void SetAllowComments(bool allow) { lexer.AllowComments = allow; }
    bool AllowSingleQuotedStrings() const { return lexer.AllowSingleQuotedStrings; }
    void SetAllowSingleQuotedStrings(bool allow) { lexer.AllowSingleQuotedStrings = allow; }

private:
    /// What was read last inside the innermost container.
    enum class Position { AfterOpening, AfterName, AfterValue };

    bool StartText();
    void ReadInContainer();
    void ReadValue(ParserToken symbol);
    void ReadString(JsonToken kind);
    void ProcessNumber(const std::string& text);
    ParserToken NextSymbol();

    Lexer lexer;
    std::vector<ParserToken> closers;
    Position position = Position::AfterOpening;
    JsonToken token = JsonToken::None;
    JsonScalar token_value;
    bool end_of_input = false;
    bool end_of_json = false;
};

} // namespace Zeph::XJson
