/*
 * Lists the fields of the Android build assets and passes a configuration switch on to the
 * dependency files. Only listed members are part of an asset's data, so a new setting needs an
 * entry here as well as in its class.
 */
#include "framework/services/buildconfig/AndroidBuildSettings.h"

namespace Zeph {

void AndroidBuildSetting::Describe(Fields<AndroidBuildSetting>& fields) {
    fields.Add("Compression", &AndroidBuildSetting::Compression);
    fields.Add("Architectures", &AndroidBuildSetting::Architectures);
    fields.Add("TextureTypes", &AndroidBuildSetting::TextureTypes);
    fields.Add("ConnectProfiler", &AndroidBuildSetting::ConnectProfiler);
    fields.Add("DeepProfile", &AndroidBuildSetting::DeepProfile);
    fields.Add("CreateAAB", &AndroidBuildSetting::CreateAAB);
    fields.Add("CreateSymbolsFile", &AndroidBuildSetting::CreateSymbolsFile);
    fields.Add("MinSdkVersion", &AndroidBuildSetting::MinSdkVersion);
    fields.Add("TargetSdkVersion", &AndroidBuildSetting::TargetSdkVersion);
}

void AndroidDependencySetting::Describe(Fields<AndroidDependencySetting>& fields) {
    fields.Add("Dependencies", &AndroidDependencySetting::Dependencies);
}

// The two listed fields are the ones that IsValid() requires to be non-empty.
void AndroidKeystoreSetting::Describe(Fields<AndroidKeystoreSetting>& fields) {
    fields.Add("KeyPath", &AndroidKeystoreSetting::KeyPath);
    fields.Add("KeyAlias", &AndroidKeystoreSetting::KeyAlias);
}

// The elements of Dependencies are structs, so they have a field list of their own.
void AndroidDependencySetting::DependencyFile::Describe(Fields<DependencyFile>& fields) {
    fields.Add("Name", &DependencyFile::Name).Add("GUID", &DependencyFile::GUID);
    fields.Add("Enabled", &DependencyFile::Enabled);
}

void AndroidDependencySetting::OnSwitchConfig(bool on) {
    // Switching on visits every entry, including those with Enabled false, since the entry itself
    // is to act on that flag. Switching off leaves the list untouched.
    if (on) std::ranges::for_each(Dependencies, &DependencyFile::UpdateFileStateBasedOnEnable);
}

} // namespace Zeph
