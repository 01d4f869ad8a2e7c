/*
 * Describes the stored fields of a language entry and its texts, stamps entries with UTC ticks,
 * and turns the stored spelling of line breaks into real ones. CreateNew() goes through
 * Modified(), so both use the same clock.
 */
#include "framework/content/languagemanager/LanguageEntry.h"

#include "engine/base/Json.h"
#include "framework/utilities/text/DateTime.h"
#include "framework/utilities/text/StringExtension.h"

namespace Zeph {

void LanguangeEntryText::Describe(Fields<LanguangeEntryText>& fields) {
    fields.Add("Text", &LanguangeEntryText::Text).Tag(1);
    fields.Add("Comment", &LanguangeEntryText::Comment);
    fields.Add("Targets", &LanguangeEntryText::Targets).Tag(3);
}

std::string LanguangeEntryText::TagText() const {
    // The search string is two characters, a backslash and an n, so a stored a\nb of four
    // characters becomes three. Text itself is unchanged.
    return StringExtension::ReplaceAll(Text, "\\n", "\n");
}

void LanguageEntry::Describe(Fields<LanguageEntry>& fields) {
    fields.Add("LanguageID", &LanguageEntry::LanguageID).Tag(1);
    fields.Add("Language", &LanguageEntry::Language);
    fields.Add("ID", &LanguageEntry::ID).Tag(2);
    fields.Add("PlatformDependentTexts", &LanguageEntry::PlatformDependentTexts).Tag(3);
    fields.Add("Type", &LanguageEntry::Type).Tag(5);
    fields.Add("CreationTime", &LanguageEntry::CreationTime);
    fields.Add("LastModificationTime", &LanguageEntry::LastModificationTime);
}

LanguageEntry LanguageEntry::CreateNew() {
    LanguageEntry entry;
    entry.Modified();
    // Copied rather than read from the clock again, so that a new entry has two equal stamps.
    entry.CreationTime = entry.LastModificationTime;
    return entry;
}

void LanguageEntry::Modified() {
    LastModificationTime = DateTime::UtcNow().Ticks;
}

std::string LanguageEntry::ToString() const {
    return ToJson(*this, /*pretty*/ true);
}

} // namespace Zeph
