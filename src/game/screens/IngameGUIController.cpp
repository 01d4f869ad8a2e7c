/*
 * Keeps a level's HUD in step with the player's health and the settings. Init stores the game
 * controller, draws the health and places the shoot button. From then on Update redraws the
 * health, while the button moves when SetShootButtonPosition is called again. A light orb's flight
 * switches the light counter off at its start, and a callback switches it on at its end.
 */
#include "game/screens/IngameGUIController.h"

#include "engine/base/Format.h"
#include "engine/graphics/Camera.h"
#include "game/heroine/PlayerController.h"
#include "game/level/GameController.h"
#include "game/save/SylvaDataController.h"
#include "game/screens/CounterTexts.h"
#include "game/screens/PauseGUIController.h"
#include "game/screens/ShowTapAlertGUIController.h"
#include "game/screens/StatImageToMove.h"
#include "game/tables/SylvaPathHelper.h"

namespace Sylva {
namespace {

constexpr float OrbFlightSeconds = 1;

} // namespace

void IngameGUIController::Describe(Fields<IngameGUIController>& fields) {
    fields.Inherit<FadeableGUI>();
    fields.Add("PauseButton", &IngameGUIController::PauseButton);
    fields.Add("ProgressPlatform", &IngameGUIController::ProgressPlatform);
    fields.Add("pauseImage", &IngameGUIController::pauseImage);
    fields.Add("LightImage", &IngameGUIController::LightImage);
    fields.Add("LightImageToMove", &IngameGUIController::LightImageToMove);
    fields.Add("lightTextController", &IngameGUIController::lightTextController);
    fields.Add("HealthBar", &IngameGUIController::HealthBar);
    fields.Add("lifeCount", &IngameGUIController::lifeCount);
    fields.Add("ShootButton", &IngameGUIController::ShootButton);
    fields.Method("PauseButtonClick", &IngameGUIController::PauseButtonClick);
}

void IngameGUIController::Init(GameController& gamec) {
    gameC = gamec;
    ShowHealth();
    SetShootButtonPosition();
}

void IngameGUIController::SetShootButtonPosition() {
    // Setting 0 stands for the left corner and 1 for the right. It is read afresh here, so a
    // caller that changes it must save it before calling.
    Screens::MoveToBottomCorner(*ShootButton, SylvaDataController::GetButtonPosition() == 1);
}

void IngameGUIController::PauseButtonClick() {
    // isActive lasts until the alert has finished hiding, so a click during its fade-out is
    // dropped too, before any sound is played.
    const Ref<ShowTapAlertGUIController> alert = ShowTapAlertGUIController::currentGUI;
    if (alert && alert->isActive) return;

    Screens::PlayButtonSound();
    pauseImage->SetEnabled(false);
    PauseGUIController::CreateGUI(SylvaPathHelper::TEMPLATE_PAUSEGUI).ShowGUI(true);
}

void IngameGUIController::MoveLightImage(Vector3 defaultWorldPos) {
    if (lightTextController) lightTextController->SetEnabled(false);
    const Vector2 onScreen = Camera::Main()->WorldToScreenPoint(defaultWorldPos);
    // The HUD can be destroyed while the orb is in flight, so the callback holds a Ref and tests
    // it before use.
    const auto onArrival = [self = Ref(this)] {
        if (self) self->OnLightMoveFinish();
    };
    // Dividing by the scale factor turns screen pixels into canvas units: at a factor of 2, pixel
    // (600, 400) becomes (300, 200).
    StatImageToMove::Spawn(BuyRewardType::Light, onScreen / Screens::SharedCanvas().ScaleFactor(), LightImage,
                           OrbFlightSeconds, onArrival, /*useAnchored*/ true);
}

void IngameGUIController::OnLightMoveFinish() {
    if (lightTextController) lightTextController->SetEnabled(true);
}

void IngameGUIController::ShowHealth() {
    const float health = PlayerController::GetHealth();
    const float startHealth = PlayerController::GetStartHealth();
    Transform& bar = HealthBar->GetTransform();
    // Health 3 of 4 gives an x scale of 0.75.
    bar.SetLocalScale({InverseLerp(0, startHealth, health), bar.LocalScale().y, bar.LocalScale().z});
    lifeCount->SetText(Format("{0}/{1}", health, startHealth));
}

} // namespace Sylva
