/*
 * Answers text lookups by key for one language and build target. The first read builds a Lookup
 * from the loaded entries and later reads reuse it, until a change of language or target drops it
 * and tells the listeners. References handed out by CurrentLanguage() and GetPattern() point into
 * that Lookup, so they end with it.
 */
#include "framework/content/languagemanager/LanguageManager.h"

#include "framework/runtime/logging/ZephLogger.h"
#include "framework/utilities/files/BuildTargetHelper.h"

namespace Zeph {
namespace {

/// What is worked out for one language and target.
struct Lookup {
    LanguageManager::Table currentLanguage;
    // Holds each key of currentLanguage once, so at() in GetPattern() finds them all.
    std::vector<std::string> KeysInFileOrder;
    std::map<std::string, std::vector<std::string>, std::less<>> currentLanguagePatterns;
};

struct State {
    std::string Language{LanguageManager::DefaultLanguage};
    std::string CurrentTarget = BuildTargetHelper::CurrentBuildTarget();
    std::optional<Lookup> Current;
    LanguageListeners ILanguageChangedList;
};

bool HasPart(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

const LanguangeEntryText& ChooseText(const LanguageEntry& entry, std::string_view target) {
    // A target counts as named when it is part of a candidate: "Win" is found in "Win64". An empty
    // target is part of any candidate.
    const auto names = [&](const std::string& candidate) { return HasPart(candidate, target); };
    for (const LanguangeEntryText& text : entry.PlatformDependentTexts) {
        if (text.Targets && std::ranges::any_of(*text.Targets, names)) return text;
    }
    // Needs at least one text, which Build() checks beforehand.
    return entry.PlatformDependentTexts.front();
}

// The entries may come from an override file that anybody could have written.
Lookup Build(std::string_view language, std::string_view target) {
    Lookup lookup;
    for (const LanguageEntry& entry : LanguageManager::Instance().Entries) {
        // The test for an empty name keeps entries of an unnamed language out even when the wanted
        // language is empty.
        if (NameOf(entry.LanguageID).empty() || NameOf(entry.LanguageID) != language) continue;
        const std::string key = entry.ID.value_or("");
        if (key.empty() || entry.PlatformDependentTexts.empty()) {
            ZephLogger::LogWarning(Format("Skipping the language entry \"{0}\", which lacks an id or a text", key));
        } else if (lookup.currentLanguage.emplace(key, ChooseText(entry, target).TagText()).second) {
            // Only a key that was really inserted gets here: for A, B, A the list is A, B, and the
            // first A keeps its text.
            lookup.KeysInFileOrder.push_back(key);
        } else {
            ZephLogger::LogWarning(Format("Skipping a second language entry \"{0}\"", key));
        }
    }
    return lookup;
}

Lookup& CurrentLookup() {
    State& state = Lasting<State>();
    if (!state.Current) state.Current = Build(state.Language, state.CurrentTarget);
    return *state.Current;
}

void OnLanguageChanged() {
    // Dropped before the listeners are told, so that what they read is built for the new language
    // or target.
    Lasting<State>().Current.reset();
    TellLanguageChanged(Lasting<State>().ILanguageChangedList);
}

} // namespace

void LanguageManager::Describe(Fields<LanguageManager>& fields) {
    fields.Add("Entries", &LanguageManager::Entries).Tag(1);
}

void LanguageManager::Init() {
    CurrentLookup();
}

const LanguageManager::Table& LanguageManager::CurrentLanguage() {
    return CurrentLookup().currentLanguage;
}

const std::string& LanguageManager::Language() {
    return Lasting<State>().Language;
}

void LanguageManager::SetLanguage(std::string_view language) {
    if (language == Language()) return;
    Lasting<State>().Language = language;
    OnLanguageChanged();
}

const std::string& LanguageManager::CurrentTarget() {
    return Lasting<State>().CurrentTarget;
}

void LanguageManager::SetCurrentBuildTarget(std::string_view target) {
    // Unlike SetLanguage(), this drops the lookup and tells the listeners even when the target is
    // unchanged.
    Lasting<State>().CurrentTarget = target;
    OnLanguageChanged();
}

bool LanguageManager::Contains(std::string_view key) {
    return CurrentLanguage().contains(key);
}

std::string LanguageManager::Get(std::string_view key) {
    const auto found = CurrentLanguage().find(key);
    return found == CurrentLanguage().end() ? std::string(key) : found->second;
}

std::string LanguageManager::Get(std::string_view key, std::span<const std::string> keys) {
    Log::Info(Format("{0}: Trying to get key: {1} which is in dict: {2}", TypeName, key, Contains(key)));
    // The key is checked first because Get() would return an unknown key, which would then be
    // treated as a format.
    return Contains(key) ? FormatTexts(Get(key), keys) : std::string(key);
}

const std::vector<std::string>& LanguageManager::GetPattern(std::string_view pattern) {
    Lookup& lookup = CurrentLookup();
    if (const auto known = lookup.currentLanguagePatterns.find(pattern);
        known != lookup.currentLanguagePatterns.end()) {
        return known->second;
    }

    // This also stores a list for a pattern without matches, so that search isn't repeated. With
    // the keys "hit1", "miss" and "hit2", the pattern "hit" gives the first and third texts.
    std::vector<std::string>& texts = lookup.currentLanguagePatterns[std::string(pattern)];
    for (const std::string& key : lookup.KeysInFileOrder) {
        if (HasPart(key, pattern)) texts.push_back(lookup.currentLanguage.at(key));
    }
    return texts;
}

LanguageListeners& LanguageManager::ILanguageChangedList() {
    return Lasting<State>().ILanguageChangedList;
}

} // namespace Zeph
