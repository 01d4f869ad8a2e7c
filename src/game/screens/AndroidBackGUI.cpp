/*
 * Brings the quit question to the front and freezes the game behind it; either answer hides it,
 * and the freeze is released by FadeableGUI once the hide has finished.
 */
#include "game/screens/AndroidBackGUI.h"

#include "engine/Application.h"
#include "game/app/AppController.h"

namespace Sylva {

void AndroidBackGUI::Describe(Fields<AndroidBackGUI>& fields) {
    fields.Inherit<FadeableGUI>();
    fields.Method("OnYesButton", &AndroidBackGUI::OnYesButton);
    fields.Method("OnCancelButton", &AndroidBackGUI::OnCancelButton);
}

void AndroidBackGUI::OnYesButton() {
    Application::Quit();
    HideGUI();
}

void AndroidBackGUI::OnBeforeShow() {
    FadeableGUI::OnBeforeShow();
    // From behind another screen it would freeze the game unseen.
    GetTransform().SetAsLastSibling();
    FreezeGame(AppController::TIMESCAKE_ANDROIDCLOSEDIALOGUE);
}

} // namespace Sylva
