#pragma once

#include <string>
#include <string_view>

/// The names by which data tells build targets apart.
namespace Zeph::BuildTargetHelper {

constexpr std::string_view GlobalTarget = "global";
constexpr std::string_view WebPlayerTarget = "webplayer";
constexpr std::string_view IPhoneTarget = "iphone";
constexpr std::string_view AndroidTarget = "android";
constexpr std::string_view MetroTarget = "metro";
constexpr std::string_view DummyTarget = "dummy";
constexpr std::string_view ConsoleTarget = "console";

/// "android" until something sets it.
const std::string& CurrentBuildTarget();
void SetCurrentBuildTarget(std::string_view target);

constexpr std::string_view GetGlobalBuildTarget() {
    return GlobalTarget;
}

} // namespace Zeph::BuildTargetHelper
