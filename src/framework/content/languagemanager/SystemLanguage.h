/*
 * Numbers the platform's languages and turns such a number back into its name. The enumeration and
 * the name table are tied only by position, so an entry has to go into both at the same place.
 * `EnumNames` hands out the whole table, `NameOf` a single name.
 */
#pragma once

#include <array>
#include <string_view>

namespace Zeph {

/// The platform's languages. The numbers are stored in data files.
enum class SystemLanguage {
    // Counted from 0 without gaps, so English is 10 and Unknown is 43. An entry put in the middle
    // would shift the later ones and change what stored numbers mean.
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

inline constexpr auto SystemLanguageNames = std::to_array<std::string_view>(
    {"Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
     "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
     "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
     "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
     "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
     "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
     "Hindi",      "Unknown"});

inline auto EnumNames(SystemLanguage) {
    return SystemLanguageNames;
}

/// Empty for a number that is not in the list.
constexpr std::string_view NameOf(SystemLanguage language) {
    // A negative number turns into a huge index here, so one comparison turns away both ends.
    const auto index = static_cast<std::size_t>(language);
    return index < SystemLanguageNames.size() ? SystemLanguageNames[index] : std::string_view();
}

} // namespace Zeph
