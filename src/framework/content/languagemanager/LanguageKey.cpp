/*
 * Resolves a key through LanguageManager at each call, so the text follows the current language
 * and nothing is cached here. The line methods split the resolved text first into lines and then
 * around tags.
 */
#include "framework/content/languagemanager/LanguageKey.h"

#include "framework/content/languagemanager/LanguageManager.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/utilities/collections/ListExtension.h"
#include "framework/utilities/text/StringExtension.h"

namespace Zeph {
namespace {

/// A bracket without its partner is ordinary text.
LanguageKey::Line SplitAtTags(std::string_view line) {
    // For "a<b>c" the pieces are "a", an empty slot and "c". Each tag adds two pieces and the rest
    // adds one, so "<b>" alone gives three.
    LanguageKey::Line pieces;
    while (true) {
        const std::size_t opening = line.find('<');
        // Without an opening bracket the search starts at npos and finds nothing, which ends the
        // loop. A closing bracket before the opening one is passed over.
        const std::size_t closing = line.find('>', opening);
        if (closing == std::string_view::npos) break;
        pieces.emplace_back(line.substr(0, opening));
        pieces.emplace_back();
        line.remove_prefix(closing + 1);
    }
    pieces.emplace_back(line);
    return pieces;
}

std::vector<LanguageKey::Line> SplitLines(std::string_view text, std::string_view lineBreak) {
    std::vector<LanguageKey::Line> lines;
    for (const std::string& line : StringExtension::Split(text, lineBreak)) {
        lines.push_back(SplitAtTags(line));
    }
    return lines;
}

} // namespace

void LanguageKey::Describe(Fields<LanguageKey>& fields) {
    fields.Add("pattern", &LanguageKey::pattern).Tag(1);
    fields.Add("key", &LanguageKey::key).Tag(2);
}

std::string LanguageKey::Value() const {
    if (!key) return {};
    if (!pattern) return LanguageManager::Get(*key);
    const std::vector<std::string>& texts = LanguageManager::GetPattern(*key);
    // An empty list is caught first, as it has no index to pick.
    return texts.empty() ? std::string() : texts[ListExtension::RandomIndex(texts)];
}

std::string LanguageKey::ToString() const {
    return Value().empty() ? Key() : Value();
}

int LanguageKey::LineCount() const {
    return static_cast<int>(std::ranges::count(Value(), '\n'));
}

std::vector<LanguageKey::Line> LanguageKey::elements() const {
    return SplitLines(Value(), "\n");
}

std::vector<LanguageKey::Line> LanguageKey::FormatedElements(std::span<const std::string> args) const {
    const std::string text = FormatTexts(Value(), args);
    const std::vector<Line> lines = SplitLines(text, "\\n");
    ZephLogger::LogFormat("{0} has {1} lines: {2}", Key(), lines.size(), text);
    return lines;
}

void LanguageKey::Check() const {
    if (IsEmpty()) return;
    // Get() answers an unknown key with the key itself, so its result couldn't show that a text is
    // missing.
    const bool isKnown = pattern ? !LanguageManager::GetPattern(*key).empty() : LanguageManager::Contains(*key);
    if (!isKnown) throw DataError(Engine::Format("unknown text key \"{0}\"", *key));
}

} // namespace Zeph
