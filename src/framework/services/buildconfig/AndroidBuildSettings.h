#pragma once

#include "framework/content/catalog/CatalogDataAsset.h"
#include "framework/services/buildconfig/IBuildConfig.h"

namespace Zeph {

enum class BuildCompression { None, LZMA, LZ4, LZ4HC };

/// Flags.
enum class ArchitectureType : std::uint32_t { ARMv7 = 1, ARM64 = 2, X86 = 4, X86_64 = 8, All = 0xffffffff };

enum class MobileTextureSubtarget { Generic, DXT, PVRTC, ETC, ETC2, ASTC };

enum class AndroidSdkVersions {
    AndroidApiLevelAuto = 0,
    AndroidApiLevel23 = 23,
    AndroidApiLevel24,
    AndroidApiLevel25,
    AndroidApiLevel26,
    AndroidApiLevel27,
    AndroidApiLevel28,
    AndroidApiLevel29,
    AndroidApiLevel30,
    AndroidApiLevel31,
    AndroidApiLevel32,
    AndroidApiLevel33,
    AndroidApiLevel34,
};

/// How the Android package is built.
class AndroidBuildSetting final : public CatalogDataAsset<AndroidBuildSetting>, public IEditorBuildConfig {
public:
    static constexpr std::string_view TypeName = "AndroidBuildSetting";
    static void Describe(Fields<AndroidBuildSetting>& fields);

    BuildCompression Compression = BuildCompression::None;
    std::vector<ArchitectureType> Architectures;
    std::vector<MobileTextureSubtarget> TextureTypes;
    bool ConnectProfiler = false;
    bool DeepProfile = false;
    bool CreateAAB = false;
    bool CreateSymbolsFile = false;
    AndroidSdkVersions MinSdkVersion = AndroidSdkVersions::AndroidApiLevel23;
    AndroidSdkVersions TargetSdkVersion = AndroidSdkVersions::AndroidApiLevelAuto;
};

/// The Android libraries that a configuration switches on or off.
class AndroidDependencySetting final : public CatalogDataAsset<AndroidDependencySetting>, public IBuildConfig {
public:
    static constexpr std::string_view TypeName = "AndroidDependencySetting";
    static void Describe(Fields<AndroidDependencySetting>& fields);

    static constexpr std::string_view TAG_DISABLE = ".DISABLED";

    struct DependencyFile {
        static void Describe(Fields<DependencyFile>& fields);

        /// Build tooling; does nothing in the game.
        void UpdateFileStateBasedOnEnable() const {}

        std::string Name;
        std::string GUID;
        bool Enabled = false;
    };

    void OnSwitchConfig(bool on) override;

    std::vector<DependencyFile> Dependencies;
};

/// The key that signs the Android package.
class AndroidKeystoreSetting final : public CatalogDataAsset<AndroidKeystoreSetting>, public IEditorBuildConfig {
public:
    static constexpr std::string_view TypeName = "AndroidKeystoreSetting";
    static void Describe(Fields<AndroidKeystoreSetting>& fields);

    bool IsValid() const override { return !KeyPath.empty() && !KeyAlias.empty(); }

    std::string KeyPath;
    std::string KeyAlias;
    // The secrets are not in the field list, so no asset, file or log can hold them. Whoever signs sets them.
    std::string KeyStorePass;
    std::string KeyAliasPass;
    std::string EncryptionKey;
};

} // namespace Zeph
