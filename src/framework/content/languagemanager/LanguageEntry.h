#pragma once

#include "engine/base/Fields.h"
#include "framework/Zeph.h"
#include "framework/content/languagemanager/SystemLanguage.h"

namespace Zeph {

enum class LanguageEntryType { Used, DoNotTranslate, NotUsed };

/// The text of one key for a group of build targets.
struct LanguangeEntryText {
    static constexpr std::string_view TypeName = "LanguangeEntryText";
    static void Describe(Fields<LanguangeEntryText>& fields);

    /// The text, with a line break wherever it spells one as a backslash and an n.
    std::string TagText() const;

    std::string Text;
    /// A note for translators.
    std::string Comment;
    std::optional<std::vector<std::string>> Targets;
};

/// One key in one language.
struct LanguageEntry {
    static constexpr std::string_view TypeName = "LanguageEntry";
    static void Describe(Fields<LanguageEntry>& fields);

    /// A new entry that is stamped with the current time.
    static LanguageEntry CreateNew();
    void Modified();
    std::string ToString() const;

    SystemLanguage LanguageID = SystemLanguage::Afrikaans;
    std::string Language;
    std::optional<std::string> ID;
    std::vector<LanguangeEntryText> PlatformDependentTexts;
    LanguageEntryType Type = LanguageEntryType::Used;

    // For editing tools, in UTC ticks.
    std::int64_t CreationTime = 0;
    std::int64_t LastModificationTime = 0;
};

} // namespace Zeph
