/*
 * Runs the credits as a chain of timed callbacks. ShowGUI fades in the dim, ShowGUIInternal then
 * fades in the text and starts the delay, and after that each update scrolls until the end closes
 * the screen. HideGUI can break in during the delay or the scroll, and HideGUIInternal resets the
 * screen for the next showing.
 */
#include "game/screens/CreditsController.h"

#include "game/screens/Screens.h"
#include "game/screens/SylvaHelperMethods.h"

namespace Sylva {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float ScrollEnd = 1.35f;

} // namespace

void CreditsController::Describe(Fields<CreditsController>& fields) {
    fields.Add("CreditsBase", &CreditsController::CreditsBase);
    fields.Add("ScrollSpeed", &CreditsController::ScrollSpeed);
    fields.Add("StartDelay", &CreditsController::StartDelay);
    fields.Add("bgdim", &CreditsController::bgdim);
    fields.Add("cg", &CreditsController::cg);
    fields.Add("SplashImage", &CreditsController::SplashImage);
    fields.Method("HideGUI", &CreditsController::HideGUI);
}

void CreditsController::InitGUI() {
    current = Screens::Create<CreditsController>("GUI/Credits");
    // Kept so that HideGUI can switch on the same camera that ShowGUIInternal switched off.
    current->maincam = Camera::Main();
    current->bgdim->SetAlpha(0);
}

void CreditsController::ShowGUI() {
    if (!current) InitGUI();
    current->GetTransform().SetAsLastSibling();
    current->GetSceneObject().SetActive(true);
    SylvaHelperMethods::FadeToValue(current->bgdim, FadeSeconds, 0, 1, current.Get(), MID_SHOW_GUIINTERNAL);
}

void CreditsController::HideGUI() {
    // Both must stop: a pending delay would otherwise start the scroll during the fade, and a
    // running scroll would call HideGUI again at each update past the end.
    DelayedScrollStartToken.Cancel();
    ScrollTextToken.Cancel();
    cg->SetInteractable(false);
    maincam->SetEnabled(true);
    SylvaHelperMethods::FadeToValue(bgdim, FadeSeconds, 1, 0, this, MID_HIDE_GUIINTERNAL);
    Fade(cg->Alpha, 0);
}

void CreditsController::HideGUIInternal() {
    GetSceneObject().SetActive(false);
    cg->Alpha = 0;
    ScrollTo(0);
}

// The meaning of time depends on the callback: seconds since the last update for the scroll,
// progress from 0 to 1 for the fade.
void CreditsController::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_SHOW_GUIINTERNAL: return ShowGUIInternal();
    case MID_DELAYED_SCROLL_START: ScrollTextToken = CallbackManager::OnUpdate(this, MID_SCROLL_TEXT); return;
    case MID_SCROLL_TEXT:
        ScrollTo(currentDelta + ScrollSpeed * time);
        if (currentDelta >= ScrollEnd) HideGUI();
        return;
    case MID_HIDE_GUIINTERNAL: return HideGUIInternal();
    case MID_CBFADE: cg->Alpha = Lerp(fadeStart, fadeEnd, time); return;
    }
}

void CreditsController::ShowGUIInternal() {
    Fade(0, 1);
    cg->SetInteractable(true);
    // The dim has finished its fade by now, so the scene can stop being drawn behind it.
    maincam->SetEnabled(false);
    currentDelta = 0;
    DelayedScrollStartToken = CallbackManager::DelayedCallback(this, MID_DELAYED_SCROLL_START, StartDelay);
}

void CreditsController::Fade(float from, float to) {
    fadeStart = from;
    fadeEnd = to;
    // An earlier fade still running would write the same alpha with the new ends.
    CBFadeToken.Cancel();
    CBFadeToken = CallbackManager::PeriodicCallback(this, MID_CBFADE, FadeSeconds);
}

void CreditsController::ScrollTo(float position) {
    currentDelta = position;
    // Anchor and pivot move against each other. At 0 the text's top edge sits on the screen's
    // bottom, at 1 its bottom edge on the screen's top; at 0.25 the anchor is 0.25 and the pivot
    // 0.75.
    CreditsBase->SetAnchors({0, position}, {1, position});
    CreditsBase->SetPivot({1, 1 - position});
}

} // namespace Sylva
