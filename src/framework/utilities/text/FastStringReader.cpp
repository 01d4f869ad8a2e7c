#include "framework/utilities/text/FastStringReader.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/Zeph.h"
#include "framework/utilities/text/IntExtension.h"

#include <stdexcept>

namespace Zeph {
namespace {

[[noreturn]] void ThrowAtEnd() {
    throw std::out_of_range("The reader has reached the end of its text.");
}

} // namespace

bool FastStringReader::Read(char& c) {
    c = '\0';
    while (_index < Buffer.size()) {
        c = Buffer[_index++];
        if (c != ' ' && c != '\n') return true;
    }
    return false;
}

char FastStringReader::ReadNext() {
    char c;
    if (!Read(c)) ThrowAtEnd();
    return c;
}

void FastStringReader::FindNext(char wanted) {
    char c;
    while (Read(c)) {
        if (c == wanted) return;
    }
}

bool FastStringReader::ArrayHasNextElement() {
    char c;
    if (!Read(c)) return false;
    --_index;
    return c != ']';
}

std::optional<std::string> FastStringReader::ReadQuoted() {
    FindNext('"');
    const std::size_t start = _index;
    FindNext('"');
    if (_index == start) return std::nullopt;
    return Buffer.substr(start, _index - 1 - start);
}

FastStringReader::Token FastStringReader::ReadToken() {
    GoToNextValue();
    const std::size_t start = _index;
    Token token;
    for (char c = ReadNext(); c != ',' && c != '}'; c = ReadNext()) {
        token.Text += c;
    }
    token.Raw = Buffer.substr(start, _index - start);
    return token;
}

std::optional<std::string> FastStringReader::ReadKey() {
    std::optional<std::string> key = ReadQuoted();
    if (key) Log::Info("ReadKey " + *key);
    return key;
}

void FastStringReader::ReadNextValue(std::string& value) {
    const std::optional<std::string> text = ReadQuoted();
    if (!text) ThrowAtEnd();
    value = *text;
    Log::Info("ReadNextValue " + value);
}

void FastStringReader::ReadNextValue(bool& value) {
    GoToNextValue();
    if (_index >= Buffer.size()) ThrowAtEnd();
    value = Buffer[_index] == 't';
    const std::string word = value ? "True" : "False";
    _index += word.size() - 1;
    Log::Info("ReadNextValue " + word);
}

void FastStringReader::ReadNextValue(int& value) {
    const Token token = ReadToken();
    value = IntExtension::ToInt32(token.Text);
    Log::Info("ReadNextValue " + token.Raw + ToText(value));
}

void FastStringReader::ReadNextValue(float& value) {
    const Token token = ReadToken();
    const bool negative = token.Text.starts_with('-');

    // Digits are gathered in doubles, so that a long fraction cannot overflow.
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool inFraction = false;
    for (const char c : std::string_view(token.Text).substr(negative)) {
        if (c == '.') {
            inFraction = true;
        } else if (inFraction) {
            fraction = fraction * 10 + (c - '0');
            scale *= 10;
        } else {
            whole = whole * 10 + (c - '0');
        }
    }
    value = static_cast<float>(fraction / scale) + static_cast<float>(whole);
    if (negative) value = -value;
    Log::Info("ReadNextValue " + token.Raw + ToText(value));
}

} // namespace Zeph
