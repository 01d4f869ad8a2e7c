#pragma once

#include "engine/base/Lasting.h"
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Searching, cutting and reshaping texts. Comparisons are exact unless a call says that it ignores case.
namespace Zeph::StringExtension {

constexpr std::string_view WindowNewLine = "\r\n";
constexpr std::string_view UnixNewLine = "\n";
constexpr std::string_view BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

/// The key under which a formatted number is remembered. It does not own its pattern.
struct Index {
    Index(std::string_view format, int number);

    bool Equals(const Index& other) const { return number == other.number && format == other.format; }
    int GetHashCode() const { return hashCode; }
    /// The number in the pattern.
    std::string GetString() const;

    int number;
    std::string_view format;
    int hashCode;
};

/// Serves a hash table of such keys as both its hash and its equality.
struct IndexComparer {
    static bool Equals(const Index& x, const Index& y) { return x.Equals(y); }
    static int GetHashCode(const Index& x) { return x.GetHashCode(); }

    bool operator()(const Index& x, const Index& y) const { return Equals(x, y); }
    std::size_t operator()(const Index& x) const { return GetHashCode(x); }
};

/// What this keeps for the process, made again from nothing between tests.
struct Static {
    /// The level that the indenting writers of StringBuilderExtension use.
    int Indent = 0;
};
inline Static& Statics() {
    return Engine::Lasting<Static>();
}

/// Four spaces a level.
const std::string& GetIndent(int indentLevel);

/// The number in a pattern such as "{0:D2}", formatted once and remembered.
const std::string& Format(std::string_view format, int number);

/// A hash of the text's UTF-16 code units that is the same in every run and on every machine.
int GetStableHashCode(std::string_view text);

/// The pieces between the separators, empty ones included. An empty separator does not split.
std::vector<std::string> Split(std::string_view input, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view input, std::string_view search, std::string_view replace);
std::string ReplaceFirst(std::string_view input, std::string_view search, std::string_view replace);

/// Without the first occurrence.
std::string Remove(std::string_view input, std::string_view removeme);

/// The input, or the second text when the input is empty.
std::string IfNull(std::string_view input, std::string_view ifnull);

/// Every stretch that lies between the two delimiters, with them or without. None when both are empty.
std::vector<std::string> Matches(std::string_view input, std::string_view leftMatch, std::string_view rightMatch,
                                 bool includePatterns);

/// The text between the first occurrences of two delimiters. Throws std::out_of_range unless they come in order.
std::string Between(std::string_view input, std::string_view leftDelimiter, std::string_view rightDelimiter);

int Count(std::string_view text, char c);
int WordCount(std::string_view input);

bool StartsWithFast(std::string_view input, std::string_view start);
bool EndsWithFast(std::string_view input, std::string_view end);

/// Whether the text occurs, ignoring case.
bool ContainsIgnore(std::string_view input, std::string_view searched);
bool ContainsAll(std::string_view input, bool ignoreCase, const std::vector<std::string_view>& searchedStrings);
bool ContainsAny(std::string_view input, bool ignoreCase, const std::vector<std::string_view>& searchedStrings);

/// Breaks the text anew at spaces, unless all its lines are already shorter than the length.
std::string Wrap(std::string_view input, int lineLength, std::string_view newLineSeparator);

/// Both throw std::out_of_range for an empty text.
std::string ToLowerFirstChar(std::string_view input);
std::string ToUpperFirstChar(std::string_view input);

/// "camelCase" becomes "CAMEL_CASE".
std::string ToUpperSeparated(std::string_view text, std::string_view separationCharacter);

/// "MaxValue" becomes "Max Value".
std::string AddSpacesToColumnName(std::string_view columnCaption);

/// "3d-model" becomes "_3d_model".
std::string ToSourceIdentifier(std::string_view input);

std::vector<std::uint8_t> ToUTF8Bytes(std::string_view text);

/// Random characters of BASE64.
std::string GenerateBase64(int length);

/// Random characters from below the surrogates, control characters included.
std::string GenerateUnicode(int length);

/// Replaces whole the first line that holds the searched text, or all of them.
void ReplaceWithLine(std::vector<std::string>& lines, std::string_view searched, std::string_view newValue,
                     bool findAll);

/// Cuts the element out of the first line that holds it, or out of all of them.
void RemoveFromLine(std::vector<std::string>& lines, std::string_view removeElement, bool findAll);

/// Inserts lines before the last one that holds the searched text. The first two lines are a header and never match.
void InsertBefore(std::vector<std::string>& lines, std::string_view searchedElement, std::string_view insertElement);

/// Removes the lines from the one that holds the start to the one that holds the end, both included.
void RemoveBetween(std::vector<std::string>& lines, std::string_view start, std::string_view end);

} // namespace Zeph::StringExtension
