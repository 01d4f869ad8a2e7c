#pragma once

#include "engine/base/Format.h"
#include "framework/content/languagemanager/ILanguageChanged.h"
#include "framework/content/languagemanager/LanguageEntry.h"
#include "framework/storage/loader/ByteLoader.h"

namespace Zeph {

/// The data file of all texts, and the service that looks them up by key. A key without a text stands for itself.
class LanguageManager final : public ByteLoader<LanguageManager> {
public:
    static constexpr std::string_view TypeName = "LanguageManager";
    static void Describe(Fields<LanguageManager>& fields);

    static constexpr std::string_view DefaultLanguage = "English";
    static constexpr SystemLanguage DefaultLanguageID = SystemLanguage::English;

    using Table = std::map<std::string, std::string, std::less<>>;

    /// Builds the table ahead of the first lookup.
    static void Init();

    /// The texts of the current language and build target, by key.
    static const Table& CurrentLanguage();

    static const std::string& Language();
    static void SetLanguage(std::string_view language);
    static const std::string& CurrentTarget();
    static void SetCurrentBuildTarget(std::string_view target);

    static bool Contains(std::string_view key);
    static std::string Get(std::string_view key);

    /// The text with the arguments in the places "{0}", "{1}" and so on.
    template <class... Arguments>
    static std::string GetFormat(std::string_view key, const Arguments&... arguments) {
        return Contains(key) ? Format(Get(key), arguments...) : std::string(key);
    }

    /// Like `GetFormat`, and says in the log whether the key was found.
    static std::string Get(std::string_view key, std::span<const std::string> keys);

    /// The texts of all keys that contain the pattern, in the order of the file. Valid until the next change.
    static const std::vector<std::string>& GetPattern(std::string_view pattern);

    static LanguageListeners& ILanguageChangedList();

    std::vector<std::string> TrackedLanguages;
    std::vector<LanguageEntry> Entries;
};

namespace ByteSerializerRegistration3 {

/// Registers the records of both generations of language data, in the order of their names.
void _RegisterAsSerializer();

} // namespace ByteSerializerRegistration3
} // namespace Zeph
