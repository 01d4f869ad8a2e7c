/*
 * Freezes the game at the tap-to-start time scale before the screen shows, once the base class has
 * made its own preparations.
 */
#include "game/screens/TapToStartController.h"

#include "game/app/AppController.h"

namespace Sylva {

void TapToStartController::Describe(Fields<TapToStartController>& fields) {
    fields.Inherit<FadeableGUI>();
    fields.Method("StartGame", &TapToStartController::StartGame);
}

void TapToStartController::OnBeforeShow() {
    FadeableGUI::OnBeforeShow();
    FreezeGame(AppController::TIMESCALE_TAPTOSTART);
}

} // namespace Sylva
