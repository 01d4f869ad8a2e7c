/*
 * Holds compile-time values only, so a change to one takes effect when the code that uses it is
 * compiled again.
 */
#pragma once

#include <string_view>

/// The application's build constants.
namespace Zeph::ComponentSettings {

constexpr std::string_view AppName = "Sylva";
constexpr std::string_view AppVersion = "1.5";
constexpr int AppBuild = 0;

constexpr std::string_view AndroidStoreID = "com.brumwex.sylva";
constexpr std::string_view iOSStoreID = "";
constexpr std::string_view iOSBundleID = "";

constexpr bool IsGameScriptsInPluginsFolder = false;

} // namespace Zeph::ComponentSettings
