/*
 * Moves a button's scale between its original and a slightly larger size as it gains and loses the
 * selection. The selection callbacks and `OnEnable` choose a routine, `Play` puts it in place of
 * the running one, and the routine writes `m_Scale` through `SetScale` frame by frame. `Awake`
 * must have recorded the two sizes before that.
 */
#include "framework/content/uitools/ButtonAnimator.h"

#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/utilities/scene/UIExtension.h"

namespace Zeph {
namespace {

constexpr float Growth = 1.05f;
constexpr float GrowSpeed = 10;
constexpr float LargestStep = 0.2f;
constexpr float PulseSpeed = 10;
constexpr float PulseDepth = 0.2f;

// At 60 frames a second a step is about 0.17; at 30 it would be 0.33 and is cut to 0.2, so a slow
// frame cannot make the button jump.
float Step() {
    return std::min(Time::UnscaledDeltaTime() * GrowSpeed, LargestStep);
}

} // namespace

void ButtonAnimator::Describe(Fields<ButtonAnimator>& fields) {
    fields.Add("PulsingOnNormal", &ButtonAnimator::PulsingOnNormal);
}

void ButtonAnimator::OnPointerExit(PointerEventData&) {
    EventSystem* const system = EventSystem::Current();
    if (system && CanBePressed()) system->SetSelected(nullptr);
}

void ButtonAnimator::OnSelect() {
    if (CanBePressed()) Play(scaleUp());
}

void ButtonAnimator::OnDeselect() {
    // The button's own state is not asked, so one that was disabled while selected still shrinks.
    if (m_GroupsAllowInteraction) Play(scaleDown());
}

void ButtonAnimator::Awake() {
    originalScale = GetTransform().LocalScale();
    targetSize = originalScale * Growth;
}

void ButtonAnimator::OnEnable() {
    OnCanvasGroupChanged();
    EventSystem* const system = EventSystem::Current();
    if (!system || system->Selected() != &GetSceneObject()) return Play(scaleDown());

    if (!system->IsChangingSelection()) {
        // Clearing first makes the second call a real change of selection.
        system->SetSelected(nullptr);
        system->SetSelected(GetSceneObject());
    }
    Play(scaleUp());
}

void ButtonAnimator::OnCanvasGroupChanged() {
    m_GroupsAllowInteraction = UIExtension::IsCanvasGroupInteractable(GetTransform());
}

bool ButtonAnimator::CanBePressed() const {
    const Button* const button = GetComponent<Button>();
    return m_GroupsAllowInteraction && (!button || button->Interactable());
}

void ButtonAnimator::Play(Routine routine) {
    animation.Stop();
    animation = StartRoutine(std::move(routine));
}

Routine ButtonAnimator::scaleUp() {
    while (m_Scale < 1) {
        SetScale(m_Scale + Step());
        co_await NextFrame();
    }
    SetScale(1);
    co_await pulsing();
}

Routine ButtonAnimator::scaleDown() {
    while (m_Scale > 0) {
        SetScale(m_Scale - Step());
        co_await NextFrame();
    }
    SetScale(0);
    if (PulsingOnNormal) co_await pulsing();
}

Routine ButtonAnimator::pulsing() {
    for (;;) {
        // The position swings between 0.8 and 1.2, which for an original scale of 1 means 1.04 to
        // 1.06.
        SetScale(1 + std::sin(Time::RealTime() * PulseSpeed) * PulseDepth);
        co_await NextFrame();
    }
}

void ButtonAnimator::SetScale(float position) {
    m_Scale = position;
    currentScale = LerpUnclamped(originalScale, targetSize, position);
    GetTransform().SetLocalScale(currentScale);
}

} // namespace Zeph
