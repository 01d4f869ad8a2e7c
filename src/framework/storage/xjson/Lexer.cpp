/*
 * Cuts a JSON text, held whole in memory, into one symbol for each successful NextToken call.
 * ReadSymbol chooses a reader by the state and the next character; the readers move the shared
 * position forward and leave their result in token and, for numbers and strings, in string_value.
 * Trouble is told in two ways: input that runs out makes a reader return false, which ends the
 * lexer for good, while a character that does not fit throws a JsonException.
 */
#include "framework/storage/xjson/Lexer.h"

#include "engine/base/Utf8.h"
#include "framework/storage/xjson/JsonException.h"

#include <charconv>
#include <cstdint>
#include <istream>
#include <iterator>

namespace Zeph::XJson {
namespace {

constexpr std::size_t DigitsPerCodeUnit = 4;

// The range runs from 9 to 13, so vertical tab and form feed count as blanks beside tab, line feed
// and carriage return.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

Lexer::Lexer(std::string text) : text(std::move(text)) {}

Lexer::Lexer(std::istream& reader) : text(std::istreambuf_iterator<char>(reader), {}) {}

bool Lexer::NextToken() {
    // Once the input has ended, the short circuit keeps ReadSymbol from running again; token keeps
    // its last value.
    end_of_input = end_of_input || !ReadSymbol();
    return !end_of_input;
}

bool Lexer::ReadSymbol() {
    // The string states come before SkipBlanks, so blanks and slashes inside a string stay part of
    // it. Even an empty string takes three calls: quote, empty CharSeq, quote.
    if (state == State::InString) return ReadCharacters();
    if (state == State::AtClosingQuote) {
        ++position;
        state = State::BetweenSymbols;
        token = ParserToken::Quote;
        return true;
    }
    if (!SkipBlanks()) return false;

    const char c = text[position];
    if (c == '"' || (c == '\'' && AllowSingleQuotedStrings)) {
        // Only the same kind of quote closes the string, so 'a"b' yields a"b.
        quote = text[position++];
        state = State::InString;
        token = ParserToken::Quote;
        return true;
    }
    if (Accept("{}[],:")) {
        // The cast relies on ParserToken giving these six symbols their character codes. Accept
        // has already moved on, hence the copy in c.
        token = static_cast<ParserToken>(c);
        return true;
    }
    if (c == '-' || IsDigit(c)) return ReadNumber();
    if (c == 't') return ReadWord("true", ParserToken::True);
    if (c == 'f') return ReadWord("false", ParserToken::False);
    // Any other character lands here too and is rejected as soon as it differs from the n of null.
    return ReadWord("null", ParserToken::Null);
}

bool Lexer::SkipBlanks() {
    while (!AtEnd()) {
        if (IsBlank(text[position])) {
            ++position;
        } else if (text[position] != '/' || !AllowComments) {
            return true;
        } else if (!SkipComment()) {
            return false;
        }
    }
    return false;
}

bool Lexer::SkipComment() {
    ++position;
    if (AtEnd()) return false;
    const std::string_view terminator = text[position] == '/' ? "\n" : "*/";
    if (!Accept("/*")) RejectCharacter();

    const std::size_t end = text.find(terminator, position);
    // A block comment left open, or a line comment without a final newline, counts as the end of
    // the input.
    if (end == std::string::npos) return false;
    position = end + terminator.size();
    return true;
}

bool Lexer::ReadWord(std::string_view word, ParserToken symbol) {
    for (const char letter : word) {
        if (AtEnd()) return false;
        if (text[position] != letter) RejectCharacter();
        ++position;
    }
    token = symbol;
    return true;
}

bool Lexer::ReadNumber() {
    const std::size_t start = position;
    Accept("-");
    // A leading zero stands alone: in "01" the 0 is accepted, no fraction or exponent follows, and
    // the check below rejects the 1.
    if (!Accept("0") && !ReadDigits()) return false;
    if (Accept(".") && !ReadDigits()) return false;
    if (Accept("eE")) {
        Accept("+-");
        if (!ReadDigits()) return false;
    }
    // A number may end with the text, but otherwise needs a blank, comma or closing bracket after
    // it. The following character is only looked at, so the next call still finds it.
    if (!AtEnd()) {
        const char next = text[position];
        if (!IsBlank(next) && next != ',' && next != ']' && next != '}') RejectCharacter();
    }
    string_value.assign(text, start, position - start);
    token = ParserToken::Number;
    return true;
}

bool Lexer::ReadDigits() {
    if (AtEnd()) return false;
    if (!IsDigit(text[position])) RejectCharacter();
    while (!AtEnd() && IsDigit(text[position])) {
        ++position;
    }
    return true;
}

// Copies runs of plain characters in one go and lets ReadEscape add what lies between them: for
// a\tb it appends a, then a tab, then b. It stops on the closing quote without passing it, which
// ReadSymbol does on the next call.
bool Lexer::ReadCharacters() {
    string_value.clear();
    while (true) {
        const std::size_t start = position;
        while (!AtEnd() && text[position] != quote && text[position] != '\\') {
            ++position;
        }
        string_value.append(text, start, position - start);
        if (AtEnd()) return false;
        if (text[position] == quote) break;
        if (!ReadEscape()) return false;
    }
    state = State::AtClosingQuote;
    token = ParserToken::CharSeq;
    return true;
}

bool Lexer::ReadEscape() {
    // The two lists are matched by index and must stay in step: n is at index 6 of Letters, and
    // index 6 of Meanings is the line feed.
    constexpr std::string_view Letters = "\"'/\\bfnrt";
    constexpr std::string_view Meanings = "\"'/\\\b\f\n\r\t";

    if (text.compare(position, 2, "\\u") == 0) return ReadCodeUnits();
    ++position;
    if (AtEnd()) return false;
    const std::size_t index = Letters.find(text[position]);
    if (index == std::string_view::npos) RejectCharacter();
    string_value += Meanings[index];
    ++position;
    return true;
}

// Neighbouring escapes are converted together, since two of them may be the halves of one character.
bool Lexer::ReadCodeUnits() {
    std::u16string units;
    while (text.compare(position, 2, "\\u") == 0) {
        position += 2;
        // The pointer stays valid because text is not changed here. It is read only after the loop
        // has found four hex digits, so from_chars cannot run past the end or fail.
        const char* digits = text.data() + position;
        for (std::size_t i = 0; i < DigitsPerCodeUnit; ++i) {
            if (AtEnd()) return false;
            if (!Accept("0123456789abcdefABCDEF")) RejectCharacter();
        }
        std::uint16_t unit = 0;
        std::from_chars(digits, digits + DigitsPerCodeUnit, unit, 16);
        units += static_cast<char16_t>(unit);
    }
    string_value += Engine::Utf8::FromUtf16(units);
    return true;
}

// Treats choices as a set, not a word, and passes at most one character. Callers that ignore the
// result use it for optional parts, such as a sign.
bool Lexer::Accept(std::string_view choices) {
    if (AtEnd()) return false;
    for (const char choice : choices) {
        if (text[position] != choice) continue;
        ++position;
        return true;
    }
    return false;
}

// Needs a character at position; each caller has ruled out the end of the text first.
void Lexer::RejectCharacter() {
    throw JsonException(Engine::Utf8::Next(text, position));
}

} // namespace Zeph::XJson
