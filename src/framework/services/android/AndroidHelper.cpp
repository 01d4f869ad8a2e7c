/*
 * Wraps the static calls to the Java side, and holds one helper for version texts that needs no
 * bridge.
 */
#include "framework/services/android/AndroidHelper.h"

#include "engine/base/Lasting.h"
#include "engine/platform/NativeBridge.h"
#include "framework/Zeph.h"

namespace Zeph {
namespace Helpers::AndroidHelper {

const std::string& Activity() {
    struct Found {
        // Read while Found is constructed, so later calls return the stored handle without
        // crossing the bridge.
        const std::string Activity = NativeBridge::GetStatic(Player, "currentActivity");
    };
    return Engine::Lasting<Found>().Activity;
}

void NativeDialog_SetCallbackNames(std::string_view go, std::string_view method) {
    NativeBridge::CallStatic(NativeDialog, "SetCallbackNames", {go, method});
}

void NativeDialog_Show(std::string_view title, std::string_view message, std::string_view yes, std::string_view no,
                       std::string_view alt) {
    // The order of the list decides which text lands on which button.
    NativeBridge::CallStatic(NativeDialog, "Show", {title, message, yes, no, alt});
}

} // namespace Helpers::AndroidHelper

std::string AndroidExtensions::GetVersionNumberFromBuildID(std::string_view id) {
    const std::size_t lastDot = id.rfind('.');
    // In "1.5.12" the last dot is at index 3, so the first three characters remain. An id without
    // a dot, such as "7", gives an empty text.
    return lastDot == id.npos ? "" : std::string(id.substr(0, lastDot));
}

} // namespace Zeph
