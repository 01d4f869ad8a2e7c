/*
 * Declares the build settings as small data assets, one class for each concern. Each pairs public
 * fields with a static Describe() that lists them, and most also take on a build configuration
 * interface, whose IsValid() some override to demand a filled-in value. Apart from the resolved
 * build path, the classes only hold data, and code elsewhere acts on it.
 */
#pragma once

#include "framework/content/catalog/CatalogDataAsset.h"
#include "framework/services/buildconfig/IBuildConfig.h"

namespace Zeph {

/// The app's id in the store.
class StoreIdSetting final : public CatalogDataAsset<StoreIdSetting>, public IBuildConfig {
public:
    static constexpr std::string_view TypeName = "StoreIdSetting";
    static void Describe(Fields<StoreIdSetting>& fields);

    // Asks only that there is a text, not that it has the form of a store id.
    bool IsValid() const override { return !Value.empty(); }

    std::string Value;
};

/// The version that the store shows.
class StoreVersionSetting final : public CatalogDataAsset<StoreVersionSetting> {
public:
    static constexpr std::string_view TypeName = "StoreVersionSetting";
    static void Describe(Fields<StoreVersionSetting>& fields);

    // Overrides nothing, as this class has no build configuration interface. Empty version parts
    // pass too.
    bool IsValid() const { return true; }

    // The parts are texts, so a leading zero as in "05" is kept.
    std::string MainVersion;
    std::string SubVersion;
    std::string PatchVersion;
    // Independent of PipelineNumber: the text may be filled in while this is off.
    bool OverridePipelineNumber = false;
    std::string PipelineNumber;
};

/// The name of the app's package.
class StoreApplicationIdentifierSetting final : public DataAsset, public IBuildConfig {
public:
    // This class derives from DataAsset directly, so it lacks what CatalogDataAsset gives its
    // neighbours.
    static constexpr std::string_view TypeName = "StoreApplicationIdentifierSetting";
    static void Describe(Fields<StoreApplicationIdentifierSetting>& fields);

    bool IsValid() const override { return !ApplicationIdentifier.empty(); }

    std::string ApplicationIdentifier;
};

/// What kind of build is made.
class ReleaseTypeSetting final : public CatalogDataAsset<ReleaseTypeSetting>,
                                 public IBuildConfig,
                                 public ISingletonBuildConfig {
public:
    static constexpr std::string_view TypeName = "ReleaseTypeSetting";
    static void Describe(Fields<ReleaseTypeSetting>& fields);

    // The two flags are independent, and this class keeps the inherited IsValid(), so every
    // combination is treated alike.
    bool IsDevelopmentBuild = false;
    bool IsNativeCompiled = false;
};

/// A symbol to compile with.
class DefineSetting final : public CatalogDataAsset<DefineSetting>, public IEditorBuildConfig {
public:
    static constexpr std::string_view TypeName = "DefineSetting";
    static void Describe(Fields<DefineSetting>& fields);

    // An empty symbol would define nothing, so it counts as invalid.
    bool IsValid() const override { return !Value.empty(); }

    std::string Value;
};

/// Where builds go.
class BuildPathSettings final : public CatalogDataAsset<BuildPathSettings>, public IEditorBuildConfig {
public:
    static constexpr std::string_view TypeName = "BuildPathSettings";
    static void Describe(Fields<BuildPathSettings>& fields);

    /// With "{ProjectPath}" filled in and the slashes tidied.
    std::string ResolvedBuildPath() const;

    // The raw text, perhaps with the placeholder and backslashes in it. Code that needs a real
    // path should call ResolvedBuildPath().
    std::string BuildPath;
};

/// How native code is compiled.
class NativeBuildSetting final : public CatalogDataAsset<NativeBuildSetting>, public IBuildConfig {
public:
    static constexpr std::string_view TypeName = "NativeBuildSetting";
    static void Describe(Fields<NativeBuildSetting>& fields);

    // Both are plain numbers that start at 0, and nothing in this class limits their range.
    int CompilerConfigurationType = 0;
    int CodeGenerationType = 0;
};

/// Where the table of layers is generated.
class PhysicsLayerGeneratorSettings final : public CatalogDataAsset<PhysicsLayerGeneratorSettings>,
                                            public IEditorBuildConfig {
public:
    static constexpr std::string_view TypeName = "PhysicsLayerGeneratorSettings";
    static void Describe(Fields<PhysicsLayerGeneratorSettings>& fields);

    // All three texts start empty, and this class adds no check of its own that they are filled
    // in.
    std::string OutputDirectory;
    std::string GeneratedNamespace;
    std::string GeneratedClassName;
};

} // namespace Zeph
