#pragma once

#include <string>
#include <string_view>

namespace Zeph {

/// Calls into the plug-ins on the Android side. A class over there is known by its full name.
namespace Helpers::AndroidHelper {

constexpr std::string_view ExtensionPackageName = "com.brumwex.android";
constexpr std::string_view NativeDialog = "com.brumwex.android.NativeDialog";
constexpr std::string_view Player = "com.brumwex.engine.Player";

/// The handle of the activity that the game runs in, asked for once. Throws where there is no player class.
const std::string& Activity();

/// Tells the dialog to which method of which scene object its answer goes.
void NativeDialog_SetCallbackNames(std::string_view go, std::string_view method);

/// The last three are the texts of buttons 1, 2 and 3.
void NativeDialog_Show(std::string_view title, std::string_view message, std::string_view yes, std::string_view no,
                       std::string_view alt);

} // namespace Helpers::AndroidHelper

namespace AndroidExtensions {

/// Drops the last part: "1.5.12" gives "1.5".
std::string GetVersionNumberFromBuildID(std::string_view id);

} // namespace AndroidExtensions

namespace AndroidBuildInformationDataLogger {

/// Build tooling; does nothing in the game.
inline void LogBuildInformation() {}

} // namespace AndroidBuildInformationDataLogger
} // namespace Zeph
