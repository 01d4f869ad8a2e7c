/*
 * Shows and hides a screen with a panel tween and an optional background fade, and lets screens
 * freeze the game. The freeze is counted per modifier across screens, so the time scale comes back
 * only when the last holder lets go. Derived screens hook in through OnBeforeShow, OnBeforeHide
 * and OnHideFinishVirtual.
 */
#include "game/screens/FadeableGUIBase.h"

#include "framework/runtime/routines/GameManager.h"
#include "game/heroine/PlayerController.h"

namespace Sylva {
namespace {

constexpr float DimAlpha = 0.6f;

/// How many screens hold each time-scale modifier.
struct Holders : std::map<int, int> {};

} // namespace

void FadeableGUI::Describe(Fields<FadeableGUI>& fields) {
    fields.Add("BackgroundDim", &FadeableGUI::BackgroundDim);
    fields.Add("PanelTween", &FadeableGUI::PanelTween);
    fields.Add("isActive", &FadeableGUI::isActive);
    fields.Method("HideGUI", &FadeableGUI::HideGUI);
}

void FadeableGUI::ShowGUI(bool fade) {
    // isActive stays true until the hide has finished, so a call made during the hide does
    // nothing.
    if (isActive) return;
    OnBeforeShow();
    GetSceneObject().SetActive(true);

    needFade = fade;
    BackgroundDim->GetSceneObject().SetActive(needFade);
    if (needFade) FadeBackground(0, DimAlpha);

    isActive = true;
    PanelTween->show([this] { OnShowFinished(); });
}

void FadeableGUI::HideGUI() {
    if (!isActive) return;
    OnBeforeHide();
    // From where it is, in case the show has not finished.
    if (needFade) FadeBackground(BackgroundDim->Alpha(), 0);
    PanelTween->hide(false, [this] { OnHideFinish(); });
}

void FadeableGUI::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_ON_SHOW_FINISHED: return OnShowFinished();
    case MID_ON_HIDE_FINISH: return OnHideFinish();
    case MID_FADE_BACKGROUND: return BackgroundDim->SetAlpha(Lerp(fadeStartAlpha, fadeEndAlpha, time));
    }
}

void FadeableGUI::OnBeforeHide() {
    PlayerController::SetAfterFadeableGui(true);
}

void FadeableGUI::OnHideFinish() {
    GetSceneObject().SetActive(false);
    isActive = false;
    ReleaseGame();
    // Emptied before it runs, so it fires once and may set a successor. The screen is already
    // inactive and the freeze released, so the action may show this screen again.
    if (const auto action = std::exchange(onHideActionCallback, nullptr)) action();
    OnHideFinishVirtual();
}

void FadeableGUI::HandleDestroy() {
    // A screen destroyed while open never reaches OnHideFinish, and its hold would keep the game
    // frozen.
    ReleaseGame();
    CallbackBehaviour::HandleDestroy();
}

void FadeableGUI::FreezeGame(int modifier) {
    // A screen holds at most one modifier, so an earlier hold is given back first.
    ReleaseGame();
    heldModifier = modifier;
    ++Lasting<Holders>()[modifier];
    GameManager::AddTimeScaleModifier(modifier, 0);
}

void FadeableGUI::ReleaseGame() {
    const std::optional<int> modifier = std::exchange(heldModifier, std::nullopt);
    // Two screens on one modifier make a count of 2: the first release leaves 1 and the freeze,
    // the second reaches 0 and lifts it. The exchange makes a repeated release harmless.
    if (modifier && --Lasting<Holders>()[*modifier] == 0) GameManager::RemoveTimeScaleModifier(*modifier);
}

void FadeableGUI::FadeBackground(float from, float to) {
    fadeStartAlpha = from;
    fadeEndAlpha = to;
    // Set at once, so the old alpha does not show until the first callback.
    BackgroundDim->SetAlpha(from);
    FadeBackgroundToken.Cancel();
    FadeBackgroundToken = CallbackManager::PeriodicCallback(this, MID_FADE_BACKGROUND, PanelTween->Duration);
}

} // namespace Sylva
