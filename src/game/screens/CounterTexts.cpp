#include "game/screens/CounterTexts.h"

#include "framework/utilities/text/IntExtension.h"
#include "game/events/EventQueue.h"
#include "game/save/SylvaDataController.h"

namespace Sylva {
namespace {

/// From the icon's anchor to the icon, when the number has no width.
constexpr float IconInset = 80;

} // namespace

void CounterText::OnTweenRepaint(int tweenAmount, int) {
    text->SetText(IntExtension::ToStringFast(tweenAmount));
}

void CounterText::Show(int total) {
    tween->SetAmount(total);
    tween->SetDiff(0);
}

void CounterText::ZephAwake() {
    text = GetComponent<Text>();
    tween = IntTween::Get();
    tween->OnRepaint = [this](int shown, int total) { OnTweenRepaint(shown, total); };
}

void LifeTextController::OnEnable() {
    Show(SylvaDataController::GetTotalLives());
    EventQueue::TotalLifeChangedListeners().Add(this);
}

void LifeTextController::HandleDisable() {
    EventQueue::TotalLifeChangedListeners().Remove(this);
}

void LightTextController::Describe(Fields<LightTextController>& fields) {
    fields.Add("LightImageBase", &LightTextController::LightImageBase);
}

void LightTextController::OnTweenRepaint(int tweenAmount, int totalAmount) {
    CounterText::OnTweenRepaint(tweenAmount, totalAmount);
    if (!LightImageBase) return;
    LightImageBase->SetAnchoredPosition({-IconInset - text->PreferredWidth(), LightImageBase->AnchoredPosition().y});
}

void LightTextController::OnEnable() {
    Show(SylvaDataController::GetTotalLight());
    EventQueue::TotalLightChangedListeners().Add(this);
}

void LightTextController::HandleDisable() {
    EventQueue::TotalLightChangedListeners().Remove(this);
}

} // namespace Sylva
