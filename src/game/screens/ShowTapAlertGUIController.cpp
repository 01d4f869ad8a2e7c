/*
 * Freezes the game behind a pulsing tap icon until the jump button hides the screen. The pulse is
 * a routine started whenever the component is enabled.
 */
#include "game/screens/ShowTapAlertGUIController.h"

#include "game/app/AppController.h"
#include "game/save/SylvaDataController.h"

namespace Sylva {

void ShowTapAlertGUIController::Describe(Fields<ShowTapAlertGUIController>& fields) {
    fields.Inherit<FadeableGUI>();
    fields.Add("approachSpeed", &ShowTapAlertGUIController::approachSpeed);
    fields.Add("growthBound", &ShowTapAlertGUIController::growthBound);
    fields.Add("shrinkBound", &ShowTapAlertGUIController::shrinkBound);
    fields.Add("TapIcon", &ShowTapAlertGUIController::TapIcon);
    fields.Add("image", &ShowTapAlertGUIController::image);
    fields.Method("OnJumpButton", &ShowTapAlertGUIController::OnJumpButton);
}

void ShowTapAlertGUIController::Init() {
    // Button position 0 puts the icon on the right, any other on the left.
    Screens::MoveToBottomCorner(*TapIcon, SylvaDataController::GetButtonPosition() == 0);
}

void ShowTapAlertGUIController::OnJumpButton() {
    Screens::PlayButtonSound();
    HideGUI();
}

void ShowTapAlertGUIController::OnBeforeShow() {
    FadeableGUI::OnBeforeShow();
    FreezeGame(AppController::TIMESCALE_PAUSE);
}

Routine ShowTapAlertGUIController::Pulse() {
    for (float target = growthBound; keepGoing;) {
        // Moves at most approachSpeed towards the target: 1, 1.02, 1.04 and so on. approachSpeed
        // must not be negative, as std::clamp needs ordered bounds.
        currentRatio = std::clamp(target, currentRatio - approachSpeed, currentRatio + approachSpeed);
        image->GetTransform().SetLocalScale(Vector3(currentRatio));
        // Exact comparison works because the clamp returns the target itself once it is within
        // reach.
        if (currentRatio == target) target = target == growthBound ? shrinkBound : growthBound;
        co_await EndOfFrame();
    }
}

} // namespace Sylva
