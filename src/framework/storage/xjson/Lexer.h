#pragma once

#include "framework/storage/xjson/JsonToken.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace Zeph::XJson {

/// Cuts JSON text into symbols. A string is three of them: a quote, its characters and a quote.
class Lexer {
public:
    explicit Lexer(std::string text);
    /// Takes what is left of the stream.
    explicit Lexer(std::istream& reader);

    /// Moves to the next symbol; false when the input ends, also in the middle of one.
    bool NextToken();

    ParserToken Token() const { return token; }

    /// The text of the last number or the characters of the last string.
    const std::string& StringValue() const { return string_value; }

    bool EndOfInput() const { return end_of_input; }

    bool AllowComments = true;
    bool AllowSingleQuotedStrings = true;

private:
    enum class State { BetweenSymbols, InString, AtClosingQuote };

    // Each of these returns false when the input ends before it is done.
    bool ReadSymbol();
    bool SkipBlanks();
    bool SkipComment();
    bool ReadWord(std::string_view word, ParserToken symbol);
    bool ReadNumber();
    bool ReadDigits();
    bool ReadCharacters();
    bool ReadEscape();
    bool ReadCodeUnits();

    bool AtEnd() const { return position == text.size(); }
    bool Accept(std::string_view choices);
    [[noreturn]] void RejectCharacter();

    std::string text;
    std::size_t position = 0;
    State state = State::BetweenSymbols;
    char quote = '"';
    bool end_of_input = false;
    ParserToken token = ParserToken::None;
    std::string string_value;
};

} // namespace Zeph::XJson
