#include "framework/utilities/files/BuildTargetHelper.h"

namespace Zeph::BuildTargetHelper {
namespace {

std::string& s_CurrentBuildTarget() {
    static std::string target(AndroidTarget);
    return target;
}

} // namespace

const std::string& CurrentBuildTarget() {
    return s_CurrentBuildTarget();
}

void SetCurrentBuildTarget(std::string_view target) {
    s_CurrentBuildTarget() = target;
}

} // namespace Zeph::BuildTargetHelper
