#pragma once

#include "framework/content/languagemanager/ILanguageChanged.h"
#include "framework/content/languagemanager/SystemLanguage.h"
#include "framework/storage/loader/ByteLoader.h"

/// The second generation of language data: texts by number, in one data file for each language.
namespace Zeph::LanguageManagement::V2 {

using LanguageEntries = std::optional<std::map<int, std::string>>;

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
    std::optional<std::vector<int>> EntryIDs;
};

class ILanguage {
public:
    virtual ~ILanguage() = default;
    virtual const LanguageEntries& GetEntries() const = 0;
};

template <class T>
class BaseLanguage : public ByteLoader<T>, public ILanguage {
public:
    static const LanguageEntries& GetValues() { return T::Instance().GetEntries(); }

    bool InBuild() const override { return false; }
    const LanguageEntries& GetEntries() const override { return Entries; }

    /// No data file carries these yet.
    LanguageEntries Entries;
};

/// The table of one language. Its type name is that of the language and "Language": "EnglishLanguage".
template <SystemLanguage Id>
class LanguageTable final : public BaseLanguage<LanguageTable<Id>> {
    static constexpr std::string_view Suffix = "Language";
    static constexpr auto Letters = [] {
        std::array<char, NameOf(Id).size() + Suffix.size()> letters{};
        std::ranges::copy(Suffix, std::ranges::copy(NameOf(Id), letters.begin()).out);
        return letters;
    }();

public:
    static constexpr std::string_view TypeName{Letters.data(), Letters.size()};
};

namespace LanguageManager {

SystemLanguage CurrentLanguage();
void SetCurrentLanguage(SystemLanguage language);

/// The entries of the current language, or the English ones if it has no table.
const V2::LanguageEntries& LanguageEntries();

LanguageListeners& ILanguageChangedList();

} // namespace LanguageManager
} // namespace Zeph::LanguageManagement::V2
