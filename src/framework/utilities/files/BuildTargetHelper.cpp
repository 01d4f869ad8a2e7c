#include "framework/utilities/files/BuildTargetHelper.h"

namespace Zeph::BuildTargetHelper {
namespace {

std::string& Current() {
    static std::string target(AndroidTarget);
    return target;
}

} // namespace

const std::string& CurrentBuildTarget() {
    return Current();
}

void SetCurrentBuildTarget(std::string_view target) {
    Current() = target;
}

} // namespace Zeph::BuildTargetHelper
