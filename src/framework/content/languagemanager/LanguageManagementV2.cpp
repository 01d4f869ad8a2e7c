/*
 * Picks a language table by number and keeps the current language and its listeners in one lasting
 * state. SetCurrentLanguage() fetches no table itself; that happens when LanguageEntries() is
 * called. Serializer registration walks the same list of tables, so a language added there is
 * registered too.
 */
#include "framework/content/languagemanager/LanguageManagementV2.h"

#include "framework/content/languagemanager/LanguageKey.h"
#include "framework/content/languagemanager/LanguageManager.h"

#include <utility>

namespace Zeph {
namespace LanguageManagement::V2 {
namespace {

struct Table {
    TypeGetter Type;
    const LanguageEntries& (*GetValues)();
};

// Makes one Table for each number. Only function addresses are stored, so no entries are fetched
// here.
template <int... Numbers>
constexpr auto ListTables(std::integer_sequence<int, Numbers...>) {
    return std::array{
        Table{&TypeOf<LanguageTable<SystemLanguage{Numbers}>>, &LanguageTable<SystemLanguage{Numbers}>::GetValues}...};
}

/// By the number of the language.
constexpr auto Tables = ListTables(std::make_integer_sequence<int, TableCount>());

const LanguageEntries& LoadLanguage(SystemLanguage language) {
    // A negative number turns into a huge one in this cast, so it falls back to English as well.
    const auto number = static_cast<std::size_t>(language);
    return number < Tables.size() ? Tables[number].GetValues() : EnglishLanguage::GetValues();
}

struct State {
    SystemLanguage CurrentLanguage = SystemLanguage::English;
    LanguageListeners Listeners;
};

} // namespace

SystemLanguage LanguageManager::CurrentLanguage() {
    return Lasting<State>().CurrentLanguage;
}

void LanguageManager::SetCurrentLanguage(SystemLanguage language) {
    // The new language is stored before the comparison, so listeners already read it. Setting the
    // same language again tells nobody.
    if (std::exchange(Lasting<State>().CurrentLanguage, language) != language) {
        TellLanguageChanged(ILanguageChangedList());
    }
}

const LanguageEntries& LanguageManager::LanguageEntries() {
    return LoadLanguage(CurrentLanguage());
}

LanguageListeners& LanguageManager::ILanguageChangedList() {
    return Lasting<State>().Listeners;
}

} // namespace LanguageManagement::V2

void ByteSerializerRegistration3::_RegisterAsSerializer() {
    // LanguageManager here is the type in Zeph, not the V2 namespace of that name.
    std::vector types{&TypeOf<LanguageEntry>(), &TypeOf<LanguangeEntryText>(), &TypeOf<LanguageKey>(),
                      &TypeOf<LanguageManager>(), &TypeOf<LanguageManagement::V2::LanguageEntryGroup>()};
    for (const auto& table : LanguageManagement::V2::Tables) {
        types.push_back(&table.Type());
    }
    std::ranges::sort(types, {}, &TypeInfo::Name);
    for (const TypeInfo* type : types) {
        ByteSerializer::RegisterSerializer(*type);
    }
}

} // namespace Zeph
