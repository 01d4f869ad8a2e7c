#pragma once

#include "framework/runtime/loadinghandler/LoadingHandler.h"
#include "framework/services/desktop/DesktopServices.h"
#include "game/Sylva.h"
#include "game/app/RTInvoker.h"
#include "support/EngineTest.h"

namespace Sylva {

/// The real game on its logo, before its first frame: services and files can still be replaced.
class BootedGameTest : public EngineTest {
protected:
    BootedGameTest() {
        UseDesktopServices();
        RTInvoker::Boot();
    }

    /// Runs until that scene is active and uncovered.
    [[nodiscard]] bool Reaches(std::string_view scene) {
        return RunUntil([scene] { return !LoadingHandler::IsLoading() && Scenes::Active().Name() == scene; }, 120);
    }
};

} // namespace Sylva
