/*
 * Splits one line of level text into tokens and hands them out until none is left. Values are
 * taken from the front in order, while settings and flags are found by name wherever they stand,
 * and both are removed once read. Finish can therefore tell an unknown or surplus token simply by
 * finding one left over. Every failure goes through Fail, which throws a Fault that carries the
 * line's number.
 */
#include "levels/Line.h"

#include "engine/base/Format.h"

#include <charconv>

namespace Sylva::Levels {

using Engine::Format;

namespace {

constexpr std::string_view Blanks = " \t\r";
/// Far beyond any level, so that a slip of the keyboard cannot ask for a million tiles.
constexpr float LargestNumber = 10000;

} // namespace

Line::Line(std::string_view text, int number) : number(number) {
    // Without a '#', find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('#'));
    for (auto start = text.find_first_not_of(Blanks); start != text.npos;) {
        const auto end = text.find_first_of(Blanks, start);
        tokens.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(Blanks, end);
    }
    if (!tokens.empty()) word = TakeText("a word");
}

std::string Line::TakeText(std::string_view meaning) {
    if (tokens.empty()) Fail(Format("'{0}' needs {1}", word, meaning));
    std::string text = std::move(tokens.front());
    tokens.erase(tokens.begin());
    return text;
}

float Line::TakeNumber(std::string_view meaning) {
    return ToNumber(TakeText(meaning), meaning);
}

std::optional<Line::Height> Line::TakeHeight() {
    if (tokens.empty() || tokens.front().find_first_of("+-.0123456789") != 0) return std::nullopt;
    // Noted before TakeNumber uses up the token, because the sign is lost in the number: "+1"
    // gives 1 and true, "1" gives 1 and false.
    const bool aboveGround = tokens.front().starts_with('+');
    return Height{TakeNumber("a height"), aboveGround};
}

std::optional<std::string> Line::Text(std::string_view key) {
    const std::string start = Format("{0}=", key);
    const auto found = std::ranges::find_if(tokens, [&](const std::string& token) { return token.starts_with(start); });
    if (found == tokens.end()) return std::nullopt;
    // The value is copied out first, since erasing the token invalidates what `found` points to.
    // Only the first match goes, so a setting written twice is left for Finish to reject.
    std::string value = found->substr(start.size());
    tokens.erase(found);
    return value;
}

float Line::Setting(std::string_view key, float otherwise) {
    const auto text = Text(key);
    return text ? ToNumber(*text, key) : otherwise;
}

float Line::Setting(std::string_view key, float otherwise, float least, float most) {
    const float value = Setting(key, otherwise);
    // The default is held to the bounds too, so callers must pass one that lies within them.
    if (value < least || value > most) Fail(Format("{0} must be from {1} to {2}", key, least, most));
    return value;
}

std::string Line::Choice(std::string_view key, std::initializer_list<std::string_view> options) {
    const std::string chosen = Text(key).value_or(std::string(*options.begin()));
    std::string listed;
    for (const std::string_view option : options) {
        if (option == chosen) return Capitalised(option);
        listed += Format(" {0}", option);
    }
    Fail(Format("{0} must be one of:{1}", key, listed));
}

bool Line::Flag(std::string_view key) {
    // Removes every copy of the flag, so writing it twice does no harm.
    return std::erase(tokens, key) > 0;
}

void Line::Finish() const {
    if (!tokens.empty()) Fail(Format("'{0}' does not take '{1}'", word, tokens.front()));
}

void Line::Fail(std::string text) const {
    throw Fault{number, std::move(text)};
}

float Line::ToNumber(std::string_view text, std::string_view meaning) const {
    // from_chars does not accept a leading plus, so it is stripped here.
    const std::string_view digits = text.substr(text.starts_with('+') ? 1 : 0);
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole token must be used up, so "3x" fails. The negated comparison also turns away NaN,
    // which compares false with everything.
    if (error != std::errc() || end != digits.data() + digits.size() || !(std::abs(value) <= LargestNumber)) {
        Fail(Format("'{0}' will not do for {1}", text, meaning));
    }
    return value;
}

std::string Capitalised(std::string_view text) {
    std::string result(text);
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] += 'A' - 'a';
    return result;
}

} // namespace Sylva::Levels
