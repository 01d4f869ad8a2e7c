/*
 * Lists the fields of the general build settings and works out the final build path. The names
 * given to Add() are what the data uses, so they must stay in step with existing assets, and a
 * member without an entry is not filled from one.
 */
#include "framework/services/buildconfig/BuildSettings.h"

#include "framework/utilities/files/PathHelper.h"
#include "framework/utilities/text/StringExtension.h"

namespace Zeph {

void StoreIdSetting::Describe(Fields<StoreIdSetting>& fields) {
    fields.Add("Value", &StoreIdSetting::Value);
}

void StoreVersionSetting::Describe(Fields<StoreVersionSetting>& fields) {
    fields.Add("MainVersion", &StoreVersionSetting::MainVersion);
    fields.Add("SubVersion", &StoreVersionSetting::SubVersion);
    fields.Add("PatchVersion", &StoreVersionSetting::PatchVersion);
    fields.Add("OverridePipelineNumber", &StoreVersionSetting::OverridePipelineNumber);
    fields.Add("PipelineNumber", &StoreVersionSetting::PipelineNumber);
}

void StoreApplicationIdentifierSetting::Describe(Fields<StoreApplicationIdentifierSetting>& fields) {
    fields.Add("ApplicationIdentifier", &StoreApplicationIdentifierSetting::ApplicationIdentifier);
}

void ReleaseTypeSetting::Describe(Fields<ReleaseTypeSetting>& fields) {
    fields.Add("IsDevelopmentBuild", &ReleaseTypeSetting::IsDevelopmentBuild);
    fields.Add("IsNativeCompiled", &ReleaseTypeSetting::IsNativeCompiled);
}

void DefineSetting::Describe(Fields<DefineSetting>& fields) {
    fields.Add("Value", &DefineSetting::Value);
}

void BuildPathSettings::Describe(Fields<BuildPathSettings>& fields) {
    fields.Add("BuildPath", &BuildPathSettings::BuildPath);
}

void NativeBuildSetting::Describe(Fields<NativeBuildSetting>& fields) {
    fields.Add("CompilerConfigurationType", &NativeBuildSetting::CompilerConfigurationType);
    fields.Add("CodeGenerationType", &NativeBuildSetting::CodeGenerationType);
}

void PhysicsLayerGeneratorSettings::Describe(Fields<PhysicsLayerGeneratorSettings>& fields) {
    fields.Add("OutputDirectory", &PhysicsLayerGeneratorSettings::OutputDirectory);
    fields.Add("GeneratedNamespace", &PhysicsLayerGeneratorSettings::GeneratedNamespace);
    fields.Add("GeneratedClassName", &PhysicsLayerGeneratorSettings::GeneratedClassName);
}

// Leaves BuildPath itself unchanged, so the placeholder is resolved anew on each call. A path
// without the placeholder only has its slashes tidied.
std::string BuildPathSettings::ResolvedBuildPath() const {
    using StringExtension::ReplaceAll;
    // Filled in first, so that the slashes of the project folder are tidied as well.
    const std::string path = ReplaceAll(BuildPath, "{ProjectPath}", PathHelper::ProjectDir());
    return ReplaceAll(ReplaceAll(path, "\\", "/"), "//", "/");
}

} // namespace Zeph
