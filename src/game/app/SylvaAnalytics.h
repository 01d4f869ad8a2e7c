#pragma once

#include "game/events/Listeners.h"

#include <string_view>

namespace Sylva {

/// Hears the moments that an analytics service would want to know of. It records nothing and sends nothing.
class SylvaAnalytics final : public ILevelStartedListener, public ILevelEndListener, public ILevelQuitListener {
public:
    static void Initialize();
    static void LogLevelFail(int /*levelNumber*/) {}
    static void Log(std::string_view /*category*/, std::string_view /*action*/) {}

    void OnLevelStarted(int /*levelNumber*/) override {}
    void OnLevelEnded(int /*levelNumber*/) override {}
    void OnLevelQuit(int /*levelNumber*/) override {}
};

} // namespace Sylva
