#pragma once

#include "engine/base/Fields.h"
#include "framework/Zeph.h"

namespace Zeph {

/// One generated class of animation constants.
struct CachedAnimationGeneratorEntry {
    static void Describe(Fields<CachedAnimationGeneratorEntry>& fields);

    std::string OutputDirectory;
    std::string ClassName = "AnimatorConstants";
    std::string Tag;
    std::vector<std::string> AnimationEntries;
};

/// The input of the generator of animation constants.
struct CachedAnimationGeneratorSettings {
    static constexpr std::string_view TypeName = "CachedAnimationGeneratorSettings";
    static constexpr std::string_view MenuPath = "Settings/Editor/CachedAnimationGeneratorSettings";
    static void Describe(Fields<CachedAnimationGeneratorSettings>& fields);

    /// Editor tooling; does nothing in the game.
    void Generate() const {}

    std::vector<CachedAnimationGeneratorEntry> Entries;
};

/// The input of the generator of shader constants.
struct ShaderConstantGeneratorSettings {
    struct ShaderPropertyEntry {
        static void Describe(Fields<ShaderPropertyEntry>& fields);

        /// The variable name, or else the property's name with "Id" after it.
        std::string GeneratedVariableName() const;
        int CompareTo(const ShaderPropertyEntry& other) const;

        std::string ShaderPropertyName;
        std::string VariableName;
    };

    /// One generated class.
    struct CachedAnimationGeneratorEntry {
        static void Describe(Fields<CachedAnimationGeneratorEntry>& fields);

        std::string OutputDirectory;
        std::string ClassName = "ShaderConstants";
        std::string Tag = "Mobile";
        std::vector<ShaderPropertyEntry> ShaderPropertyEntries;
    };

    static constexpr std::string_view TypeName = "ShaderConstantGeneratorSettings";
    static constexpr std::string_view MenuPath = "Settings/Editor/ShaderConstantGeneratorSettings";
    static void Describe(Fields<ShaderConstantGeneratorSettings>& fields);

    /// Editor tooling; does nothing in the game.
    void Generate() const {}

    std::vector<CachedAnimationGeneratorEntry> Entries;
};

} // namespace Zeph
