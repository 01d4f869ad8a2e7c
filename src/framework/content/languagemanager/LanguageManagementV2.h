/*
 * Gives each numbered language up to ChineseTraditional a type of its own, made from one template.
 * LanguageTable passes itself through BaseLanguage to ByteLoader, and GetValues() reaches that
 * type's entries by way of T::Instance(). The LanguageManager functions work with the current
 * language instead, which is kept between calls along with its listeners. A language numbered past
 * ChineseTraditional has no table until TableCount grows.
 */
#pragma once

#include "framework/content/languagemanager/ILanguageChanged.h"
#include "framework/content/languagemanager/LanguageEntry.h"
#include "framework/content/languagemanager/SystemLanguage.h"
#include "framework/storage/loader/ByteLoader.h"

/// The second generation of language data: texts by number, in one data file for each language.
namespace Zeph::LanguageManagement::V2 {

using LanguageEntries = std::optional<std::map<int, std::string>>;

using Zeph::ILanguageChanged;
using Zeph::LanguageEntryType;

/// Flags.
enum class LanguageEntryBuildType { Default = 1, Mobile = 2, PC = 4 };

/// The languages from number 0 up that have a table.
inline constexpr int TableCount = static_cast<int>(SystemLanguage::ChineseTraditional) + 1;

/// Entries that belong together.
struct LanguageEntryGroup {
    static constexpr std::string_view TypeName = "LanguageEntryGroup";

    static void Describe(Fields<LanguageEntryGroup>& fields) {
        fields.Add("ID", &LanguageEntryGroup::ID).Tag(1);
        fields.Add("EntryIDs", &LanguageEntryGroup::EntryIDs).Tag(2);
    }

    int ID = 0;
    // Unset and empty are different states, so check for a value before reading the list.
    std::optional<std::vector<int>> EntryIDs;
};

// Lets code read a table's entries without knowing its language at compile time.
class ILanguage {
public:
    virtual ~ILanguage() = default;
    virtual const LanguageEntries& GetEntries() const = 0;
};

// T must be the class that derives from this one, as in LanguageTable, because GetValues() calls
// T::Instance() and expects an object with GetEntries().
template <class T>
class BaseLanguage : public ByteLoader<T>, public ILanguage {
public:
    // Being static, it has the same plain function type for each language, so its address can
    // stand in an array indexed by language number.
    static const LanguageEntries& GetValues() { return T::Instance().GetEntries(); }

    // The language tables all answer alike, since LanguageTable is final and doesn't override
    // this.
    bool InBuild() const override { return false; }
    // Refers to the object's own member, so it changes with Entries and may hold no value.
    const LanguageEntries& GetEntries() const override { return Entries; }

    /// No data file carries these yet.
    LanguageEntries Entries;
};

/// The table of one language. Its type name is that of the language and "Language": "EnglishLanguage".
template <SystemLanguage Id>
class LanguageTable final : public BaseLanguage<LanguageTable<Id>> {
    static constexpr std::string_view Suffix = "Language";
    // Joins name and suffix at compile time: "English" has 7 letters and "Language" has 8, so the
    // array has 15 and no terminating zero.
    static constexpr auto Letters = [] {
        std::array<char, NameOf(Id).size() + Suffix.size()> letters{};
        // The inner copy returns the position just past the name, 7 for English, and the suffix is
        // written from there.
        std::ranges::copy(Suffix, std::ranges::copy(NameOf(Id), letters.begin()).out);
        return letters;
    }();

public:
    // The length is passed explicitly because Letters has no terminator. Letters must stay
    // declared above this line, and its static storage keeps the view valid.
    static constexpr std::string_view TypeName{Letters.data(), Letters.size()};
};

using AfrikaansLanguage = LanguageTable<SystemLanguage::Afrikaans>;
using ArabicLanguage = LanguageTable<SystemLanguage::Arabic>;
using BasqueLanguage = LanguageTable<SystemLanguage::Basque>;
using BelarusianLanguage = LanguageTable<SystemLanguage::Belarusian>;
using BulgarianLanguage = LanguageTable<SystemLanguage::Bulgarian>;
using CatalanLanguage = LanguageTable<SystemLanguage::Catalan>;
using ChineseLanguage = LanguageTable<SystemLanguage::Chinese>;
using CzechLanguage = LanguageTable<SystemLanguage::Czech>;
using DanishLanguage = LanguageTable<SystemLanguage::Danish>;
using DutchLanguage = LanguageTable<SystemLanguage::Dutch>;
using EnglishLanguage = LanguageTable<SystemLanguage::English>;
using EstonianLanguage = LanguageTable<SystemLanguage::Estonian>;
using FaroeseLanguage = LanguageTable<SystemLanguage::Faroese>;
using FinnishLanguage = LanguageTable<SystemLanguage::Finnish>;
using FrenchLanguage = LanguageTable<SystemLanguage::French>;
using GermanLanguage = LanguageTable<SystemLanguage::German>;
using GreekLanguage = LanguageTable<SystemLanguage::Greek>;
using HebrewLanguage = LanguageTable<SystemLanguage::Hebrew>;
using HungarianLanguage = LanguageTable<SystemLanguage::Hungarian>;
using IcelandicLanguage = LanguageTable<SystemLanguage::Icelandic>;
using IndonesianLanguage = LanguageTable<SystemLanguage::Indonesian>;
using ItalianLanguage = LanguageTable<SystemLanguage::Italian>;
using JapaneseLanguage = LanguageTable<SystemLanguage::Japanese>;
using KoreanLanguage = LanguageTable<SystemLanguage::Korean>;
using LatvianLanguage = LanguageTable<SystemLanguage::Latvian>;
using LithuanianLanguage = LanguageTable<SystemLanguage::Lithuanian>;
using NorwegianLanguage = LanguageTable<SystemLanguage::Norwegian>;
using PolishLanguage = LanguageTable<SystemLanguage::Polish>;
using PortugueseLanguage = LanguageTable<SystemLanguage::Portuguese>;
using RomanianLanguage = LanguageTable<SystemLanguage::Romanian>;
using RussianLanguage = LanguageTable<SystemLanguage::Russian>;
using SerboCroatianLanguage = LanguageTable<SystemLanguage::SerboCroatian>;
using SlovakLanguage = LanguageTable<SystemLanguage::Slovak>;
using SlovenianLanguage = LanguageTable<SystemLanguage::Slovenian>;
using SpanishLanguage = LanguageTable<SystemLanguage::Spanish>;
using SwedishLanguage = LanguageTable<SystemLanguage::Swedish>;
using ThaiLanguage = LanguageTable<SystemLanguage::Thai>;
using TurkishLanguage = LanguageTable<SystemLanguage::Turkish>;
using UkrainianLanguage = LanguageTable<SystemLanguage::Ukrainian>;
using VietnameseLanguage = LanguageTable<SystemLanguage::Vietnamese>;
using ChineseSimplifiedLanguage = LanguageTable<SystemLanguage::ChineseSimplified>;
using ChineseTraditionalLanguage = LanguageTable<SystemLanguage::ChineseTraditional>;

namespace LanguageManager {

SystemLanguage CurrentLanguage();
// Listeners are told only when the language differs from the current one.
void SetCurrentLanguage(SystemLanguage language);

/// The entries of the current language, or the English ones if it has no table.
const V2::LanguageEntries& LanguageEntries();

// A list apart from that of Zeph::LanguageManager: joining one doesn't join the other. Callers
// change the real list through this reference.
LanguageListeners& ILanguageChangedList();

} // namespace LanguageManager
} // namespace Zeph::LanguageManagement::V2
