#include "framework/utilities/files/BuildTargetHelper.h"

#include "engine/base/Lasting.h"

namespace Zeph::BuildTargetHelper {
namespace {

std::string& s_CurrentBuildTarget() {
    struct Target {
        std::string Name{AndroidTarget};
    };
    return Engine::Lasting<Target>().Name;
}

} // namespace

const std::string& CurrentBuildTarget() {
    return s_CurrentBuildTarget();
}

void SetCurrentBuildTarget(std::string_view target) {
    s_CurrentBuildTarget() = target;
}

} // namespace Zeph::BuildTargetHelper
