/*
 * Runs the pause screen, whose four buttons resume the level, open the options, restart or leave.
 * Showing it freezes the game under the pause key. Resuming and restarting both close it through
 * HideGUI, and the in-game screen gets its pause button image back only once that hiding has
 * finished.
 */
#include "game/screens/PauseGUIController.h"

#include "game/app/AppController.h"
#include "game/events/EventQueue.h"
#include "game/heroine/PlayerController.h"
#include "game/screens/IngameGUIController.h"
#include "game/screens/OptionsController.h"

namespace Sylva {

void PauseGUIController::Describe(Fields<PauseGUIController>& fields) {
    fields.Inherit<FadeableGUI>();
    fields.Method("OnHideButton", &PauseGUIController::OnHideButton);
    fields.Method("OnSettingsButton", &PauseGUIController::OnSettingsButton);
    fields.Method("OnRestartButton", &PauseGUIController::OnRestartButton);
    fields.Method("OnMainMenuButton", &PauseGUIController::OnMainMenuButton);
}

void PauseGUIController::OnHideButton() {
    Screens::PlayButtonSound();
    PlayerController::UpdateCurrentStuckTime();
    HideGUI();
}

void PauseGUIController::OnSettingsButton() {
    Screens::PlayButtonSound();
    OptionsController::Open();
}

void PauseGUIController::OnRestartButton() {
    Screens::PlayButtonSound();
    HideGUI();
    EventQueue::NotifyOnGameRestarted(/*needKill*/ true);
}

void PauseGUIController::OnMainMenuButton() {
    Screens::PlayButtonSound();
    // Reported before LoadMainMenu is called, while CurrentLevel still names the level that is
    // being left.
    EventQueue::NotifyOnLevelQuit(AppController::Instance().CurrentLevel);
    AppController::Instance().LoadMainMenu();
}

void PauseGUIController::OnBeforeShow() {
    FadeableGUI::OnBeforeShow();
    // Going to the background opens it whatever else is open.
    GetTransform().SetAsLastSibling();
    FreezeGame(AppController::TIMESCALE_PAUSE);
}

void PauseGUIController::OnHideFinishVirtual() {
    FadeableGUI::OnHideFinishVirtual();
    // The in-game screen may be gone by the time the hiding ends, and then there is no image to
    // switch on.
    if (const auto hud = IngameGUIController::currentGUI) hud->pauseImage->SetEnabled(true);
}

} // namespace Sylva
