/*
 * Registers the fields of both generators' settings with the engine, each as a name paired with a
 * member pointer. The settings hold entries, and an entry holds its output options and the list of
 * things to generate. Shader properties also work out the name of their generated variable and are
 * ordered by it.
 */
#include "framework/utilities/codegenerator/GeneratorSettings.h"

#include "framework/utilities/text/Unicode.h"

namespace Zeph {
namespace {

// A template because the two entry types share member names but no base. It returns the fields so
// that each caller can chain its own list after these three.
template <class Entry>
Fields<Entry>& DescribeOutput(Fields<Entry>& fields) {
    return fields.Add("OutputDirectory", &Entry::OutputDirectory)
        .Add("ClassName", &Entry::ClassName)
        .Add("Tag", &Entry::Tag);
}

} // namespace

using ShaderSettings = ShaderConstantGeneratorSettings;

void CachedAnimationGeneratorEntry::Describe(Fields<CachedAnimationGeneratorEntry>& fields) {
    DescribeOutput(fields).Add("AnimationEntries", &CachedAnimationGeneratorEntry::AnimationEntries);
}

void CachedAnimationGeneratorSettings::Describe(Fields<CachedAnimationGeneratorSettings>& fields) {
    fields.Add("Entries", &CachedAnimationGeneratorSettings::Entries);
}

void ShaderSettings::Describe(Fields<ShaderSettings>& fields) {
    fields.Add("Entries", &ShaderSettings::Entries);
}

void ShaderSettings::CachedAnimationGeneratorEntry::Describe(Fields<CachedAnimationGeneratorEntry>& fields) {
    DescribeOutput(fields).Add("ShaderPropertyEntries", &CachedAnimationGeneratorEntry::ShaderPropertyEntries);
}

void ShaderSettings::ShaderPropertyEntry::Describe(Fields<ShaderPropertyEntry>& fields) {
    fields.Add("ShaderPropertyName", &ShaderPropertyEntry::ShaderPropertyName);
    fields.Add("VariableName", &ShaderPropertyEntry::VariableName);
}

std::string ShaderSettings::ShaderPropertyEntry::GeneratedVariableName() const {
    // "Color" without a variable name gives "ColorId".
    return VariableName.empty() ? ShaderPropertyName + "Id" : VariableName;
}

int ShaderSettings::ShaderPropertyEntry::CompareTo(const ShaderPropertyEntry& other) const {
    // Compares the resulting names, so a property "Color" without a variable name equals any entry
    // whose VariableName is "ColorId".
    return Unicode::Compare(GeneratedVariableName(), other.GeneratedVariableName());
}

} // namespace Zeph
