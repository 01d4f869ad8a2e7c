#pragma once

#include <string_view>

namespace Zeph {

/// The groups of a project's script folders that are compiled together.
enum class AssemblyGroupType {
    Unspecified,
    External,
    ExternalEditor,
    LocalPlugins,
    LocalPluginsEditor,
    Local,
    LocalEditor
};

namespace AssemblyGroupTypeHelper {

/// The group's folder within the project; empty when it has none.
constexpr std::string_view ToPath(AssemblyGroupType group) {
    switch (group) {
    case AssemblyGroupType::ExternalEditor: return "Editor/";
    case AssemblyGroupType::LocalPlugins: return "Assets/Plugins/Scripts/";
    case AssemblyGroupType::LocalPluginsEditor: return "Assets/Plugins/Scripts/Editor/";
    case AssemblyGroupType::Local: return "Assets/Scripts/";
    case AssemblyGroupType::LocalEditor: return "Assets/Scripts/Editor";
    default: return "";
    }
}

/// The engine's own modules count as external.
constexpr AssemblyGroupType ToAssemblyGroupType(std::string_view assemblyName) {
    const auto holds = [&](std::string_view part) { return assemblyName.find(part) != assemblyName.npos; };
    return holds("External") || holds("Engine") ? AssemblyGroupType::External : AssemblyGroupType::Local;
}

} // namespace AssemblyGroupTypeHelper
} // namespace Zeph
