/*
 * Feeds totals of the save record to number texts by way of a tween. Enabling reads the total and
 * then subscribes to its changes; each new total goes through Show to the tween, whose repaint
 * writes the text.
 */
#include "game/screens/CounterTexts.h"

#include "framework/utilities/text/IntExtension.h"
#include "game/events/EventQueue.h"
#include "game/save/SylvaDataController.h"

namespace Sylva {
namespace {

/// From the icon's anchor to the icon, when the number has no width.
constexpr float IconInset = 80;

} // namespace

void CounterText::Show(int total) {
    tween->SetAmount(total);
    tween->SetDiff(0);
}

void CounterText::ZephAwake() {
    tween = IntTween::Get();
    // The callback holds a bare this, so the tween is released when the object is destroyed.
    tween->OnRepaint = [this](int shown, int total) { OnTweenRepaint(shown, total); };
}

void LifeTextController::OnTweenRepaint(int tweenAmount, int) {
    lifeText->SetText(IntExtension::ToStringFast(tweenAmount));
}

void LifeTextController::ZephAwake() {
    // Found before the base sets up the tween, whose repaint writes to this text without a check.
    lifeText = GetComponent<Text>();
    CounterText::ZephAwake();
}

void LifeTextController::OnEnable() {
    // The total may have changed while this was disabled and not listening, so it is read afresh.
    Show(SylvaDataController::GetTotalLives());
    EventQueue::TotalLifeChangedListeners().Add(this);
}

void LifeTextController::HandleDisable() {
    EventQueue::TotalLifeChangedListeners().Remove(this);
}

void LightTextController::Describe(Fields<LightTextController>& fields) {
    fields.Add("LightImageBase", &LightTextController::LightImageBase);
}

void LightTextController::OnTweenRepaint(int tweenAmount, int) {
    lightText->SetText(IntExtension::ToStringFast(tweenAmount));
    if (!LightImageBase) return;
    // The icon moves left as the number widens: at a width of 60 its x is -80 - 60 = -140. Its
    // height is kept.
    LightImageBase->SetAnchoredPosition(
        {-IconInset - lightText->PreferredWidth(), LightImageBase->AnchoredPosition().y});
}

void LightTextController::ZephAwake() {
    lightText = GetComponent<Text>();
    CounterText::ZephAwake();
}

void LightTextController::OnEnable() {
    Show(SylvaDataController::GetTotalLight());
    EventQueue::TotalLightChangedListeners().Add(this);
}

void LightTextController::HandleDisable() {
    EventQueue::TotalLightChangedListeners().Remove(this);
}

} // namespace Sylva
