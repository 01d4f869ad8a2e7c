#include "framework/utilities/text/StringExtension.h"

#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "framework/Zeph.h"
#include "framework/utilities/text/CompositeFormat.h"
#include "framework/utilities/text/Unicode.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace Zeph::StringExtension {
namespace {

constexpr auto NotFound = std::string_view::npos;

bool Contains(std::string_view input, std::string_view searched, bool ignoreCase) {
    return ignoreCase ? ContainsIgnore(input, searched) : input.find(searched) != NotFound;
}

int LengthOf(std::string_view text) {
    return static_cast<int>(Utf8::ToUtf16(text).size());
}

std::string MapFirstChar(std::string_view input, std::string (*map)(std::string_view)) {
    if (input.empty()) throw std::out_of_range("An empty text has no first character.");
    const std::string_view first = Unicode::FirstCharacter(input);
    return map(first).append(input.substr(first.size()));
}

template <class Draw>
std::string Generate(int length, Draw draw) {
    if (length < 0) throw std::invalid_argument("A text cannot have a negative length.");
    std::u16string units(length, u'\0');
    std::ranges::generate(units, draw);
    return Utf8::FromUtf16(units);
}

} // namespace

Index::Index(std::string_view format, int number)
    : number(number), format(format), hashCode(static_cast<int>(number * std::hash<std::string_view>()(format))) {}

std::string Index::GetString() const {
    return CompositeFormat(format, number);
}

const std::string& GetIndent(int indentLevel) {
    constexpr int SpacesPerLevel = 4;
    static std::map<int, std::string> s_IndentStringCache;
    return s_IndentStringCache.try_emplace(indentLevel, SpacesPerLevel * std::max(indentLevel, 0), ' ').first->second;
}

const std::string& Format(std::string_view format, int number) {
    static std::set<std::string> formats;
    static std::unordered_map<Index, std::string, IndexComparer, IndexComparer> s_stringTable;

    Index index(format, number);
    if (const auto found = s_stringTable.find(index); found != s_stringTable.end()) return found->second;

    // The key that stays must not point at the caller's text.
    index.format = *formats.emplace(format).first;
    return s_stringTable.emplace(index, index.GetString()).first->second;
}

int GetStableHashCode(std::string_view text) {
    constexpr std::uint32_t Seed = (5381 << 16) + 5381;
    constexpr std::uint32_t OddWeight = 1566083941;

    std::uint32_t hashes[] = {Seed, Seed};
    std::size_t position = 0;
    for (const char16_t unit : Utf8::ToUtf16(text)) {
        std::uint32_t& hash = hashes[position++ % 2];
        hash = (hash * 33) ^ unit;
    }
    return static_cast<int>(hashes[0] + hashes[1] * OddWeight);
}

std::vector<std::string> Split(std::string_view input, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto at = input.find(separator); !separator.empty() && at != NotFound; at = input.find(separator)) {
        pieces.emplace_back(input.substr(0, at));
        input.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(input);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view input, std::string_view search, std::string_view replace) {
    return Join(Split(input, search), replace);
}

std::string ReplaceFirst(std::string_view input, std::string_view search, std::string_view replace) {
    std::string text(input);
    if (const auto at = text.find(search); at != NotFound) text.replace(at, search.size(), replace);
    return text;
}

std::string Remove(std::string_view input, std::string_view removeme) {
    return ReplaceFirst(input, removeme, "");
}

std::string IfNull(std::string_view input, std::string_view ifnull) {
    return std::string(input.empty() ? ifnull : input);
}

std::vector<std::string> Matches(std::string_view input, std::string_view leftMatch, std::string_view rightMatch,
                                 bool includePatterns) {
    std::vector<std::string> matches;
    if (leftMatch.empty() && rightMatch.empty()) return matches;

    for (auto left = input.find(leftMatch); left != NotFound; left = input.find(leftMatch)) {
        const auto inner = left + leftMatch.size();
        const auto right = input.find(rightMatch, inner);
        if (right == NotFound) break;
        const auto end = right + rightMatch.size();
        matches.emplace_back(includePatterns ? input.substr(left, end - left) : input.substr(inner, right - inner));
        input.remove_prefix(end);
    }
    return matches;
}

std::string Between(std::string_view input, std::string_view leftDelimiter, std::string_view rightDelimiter) {
    const auto left = input.find(leftDelimiter);
    const auto right = input.find(rightDelimiter);
    const auto inner = left + leftDelimiter.size();
    if (left == NotFound || right == NotFound || right < inner) {
        throw std::out_of_range("The delimiters do not occur in order.");
    }
    return std::string(input.substr(inner, right - inner));
}

int Count(std::string_view text, char c) {
    return static_cast<int>(std::ranges::count(text, c));
}

int WordCount(std::string_view input) {
    return static_cast<int>(std::ranges::count_if(Split(input, " "), [](const auto& word) { return !word.empty(); }));
}

bool StartsWithFast(std::string_view input, std::string_view start) {
    return input.starts_with(start);
}

bool EndsWithFast(std::string_view input, std::string_view end) {
    return input.ends_with(end);
}

bool ContainsIgnore(std::string_view input, std::string_view searched) {
    return Unicode::ToUpper(input).find(Unicode::ToUpper(searched)) != NotFound;
}

bool ContainsAll(std::string_view input, bool ignoreCase, const std::vector<std::string_view>& searchedStrings) {
    return std::ranges::all_of(searchedStrings, [&](std::string_view searched) {
        return !input.empty() && Contains(input, searched, ignoreCase);
    });
}

bool ContainsAny(std::string_view input, bool ignoreCase, const std::vector<std::string_view>& searchedStrings) {
    const auto occurs = [&](std::string_view searched) { return Contains(input, searched, ignoreCase); };
    return !input.empty() && std::ranges::any_of(searchedStrings, occurs);
}

std::string Wrap(std::string_view input, int lineLength, std::string_view newLineSeparator) {
    const std::vector<std::string> lines = Split(input, newLineSeparator);
    if (std::ranges::all_of(lines, [&](const auto& line) { return LengthOf(line) < lineLength; })) {
        return std::string(input);
    }

    std::string wrapped;
    int column = 0;
    for (const std::string& word : Split(Join(lines, " "), " ")) {
        if (column + LengthOf(word) + 1 > lineLength) {
            wrapped += UnixNewLine;
            column = 0;
        } else if (column != 0) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += LengthOf(word);
    }
    return wrapped;
}

std::string ToLowerFirstChar(std::string_view input) {
    return MapFirstChar(input, Unicode::ToLower);
}

std::string ToUpperFirstChar(std::string_view input) {
    return MapFirstChar(input, Unicode::ToUpper);
}

std::string ToUpperSeparated(std::string_view text, std::string_view separationCharacter) {
    std::string separated;
    bool previousWasUpper = true;
    while (!text.empty()) {
        const std::string_view character = Unicode::FirstCharacter(text);
        const std::string upper = Unicode::ToUpper(character);
        const bool isUpper = upper == character;
        if (isUpper && !previousWasUpper) separated += separationCharacter;
        separated += upper;
        previousWasUpper = isUpper;
        text.remove_prefix(character.size());
    }
    return separated;
}

std::string AddSpacesToColumnName(std::string_view columnCaption) {
    const std::u16string units = Utf8::ToUtf16(columnCaption);
    std::u16string spaced;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool inner = i > 0 && i + 1 < units.size();
        if (inner && Unicode::IsUpper(units[i]) && !Unicode::IsUpper(units[i - 1])) spaced += u' ';
        spaced += units[i];
    }
    return Utf8::FromUtf16(spaced);
}

std::string ToSourceIdentifier(std::string_view input) {
    std::string identifier;
    for (const char16_t unit : Utf8::ToUtf16(input)) {
        const bool digit = unit >= u'0' && unit <= u'9';
        const bool letter = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
        if (digit && identifier.empty()) identifier += '_';
        identifier += digit || letter ? static_cast<char>(unit) : '_';
    }
    return identifier;
}

std::vector<std::uint8_t> ToUTF8Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string GenerateBase64(int length) {
    return Generate(length, [] { return BASE64[Random::Range(0, static_cast<int>(BASE64.size()))]; });
}

std::string GenerateUnicode(int length) {
    constexpr int LastBeforeSurrogates = 0xD7FF;
    return Generate(length, [] { return static_cast<char16_t>(Random::Range(0, LastBeforeSurrogates)); });
}

} // namespace Zeph::StringExtension
