/*
 * Animates an element between a hidden and a shown pose by moving `_percentage` towards
 * `_targetPercentage`. `ShowAsync` and `HideAsync` set the target and leave the frames to
 * `Execute`, which applies the pose that `currentAction` picked for the direction. Each publishes
 * a task while it runs, by which later calls join it or wait for it to stop. Cancelling goes
 * through the stop source that `TakeOver` installs.
 */
#include "framework/content/uitools/HerpElement.h"

#include "engine/base/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/content/uitools/OptimizedCanvasScaler.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/utilities/maths/MathfHelper.h"

namespace Zeph {
namespace {

using Helpers::MathfHelper::Herp;

constexpr float FallStartScale = 10;

} // namespace

void HerpElement::Describe(Fields<HerpElement>& fields) {
    fields.Add("Direction", &HerpElement::m_Direction);
    fields.Add("HerpStateChangeAction", &HerpElement::HerpStateChangeAction);
    fields.Add("State", &HerpElement::State);
    fields.Add("isVisible", &HerpElement::m_isVisible);
    fields.Add("VisibleScale", &HerpElement::VisibleScale);
    fields.Add("Duration", &HerpElement::Duration);
    fields.Add("ReferenceResolution", &HerpElement::ReferenceResolution);
    fields.Add("VisiblePosition", &HerpElement::VisiblePosition);
}

Task<> HerpElement::ShowAsync(Cancellation token, bool startFromZero, Action onFinish) {
    Init();
    // The stopped hide ends at its next pass through `Execute` and completes its task, so the two
    // never move the element at once.
    if (!hideTaskCompletitionSource.IsDone()) {
        forceStop();
        co_await hideTaskCompletitionSource;
    }
    // Checked after the wait above, because another show may have begun in the meantime. A joining
    // call's token and `startFromZero` have no effect.
    if (!showTaskCompletitionSource.IsDone()) {
        co_await showTaskCompletitionSource;
        co_return;
    }

    const TaskSource<> completion;
    showTaskCompletitionSource = completion.GetTask();
    const std::stop_source source = TakeOver(token);
    SetIsVisible(true);
    UpdateVisibleState(true);
    // `UpdateVisibleState` activates the object only for the action `Active`; the others need it
    // here.
    GetSceneObject().SetActive(true);
    ValidateReferenceSize();
    interactivityCheckCanvasGroup().SetInteractable(true);

    // Otherwise it goes on from where a cancelled hide stopped: from 0.4, the way to 1 takes 0.6
    // of `Duration`.
    if (startFromZero) _percentage = 0;
    _targetPercentage = 1;
    co_await Execute(source);
    if (!source.stop_requested() && onFinish) Guarded(onFinish);
    // Needed after a cancelled run too, since a waiting hide resumes only through this. The finish
    // action runs before it, while the show still counts as running.
    completion.SetResult();
}

Task<> HerpElement::HideAsync(Cancellation token, Action onFinish) {
    Init();
    if (!showTaskCompletitionSource.IsDone()) {
        forceStop();
        co_await showTaskCompletitionSource;
    }
    if (!hideTaskCompletitionSource.IsDone()) {
        co_await hideTaskCompletitionSource;
        co_return;
    }

    // Done before the activity check, so even a hide of an inactive element replaces the current
    // source.
    const std::stop_source source = TakeOver(token);
    if (!GetSceneObject().IsActiveInHierarchy()) co_return;

    const TaskSource<> completion;
    hideTaskCompletitionSource = completion.GetTask();
    interactivityCheckCanvasGroup().SetInteractable(false);
    _targetPercentage = 0;
    co_await Execute(source);
    if (!source.stop_requested()) {
        // Only at the end, because this may deactivate the object or set its scale to 0, which
        // would cut the animation short. A cancelled hide leaves both the flag and the object as
        // they are.
        SetIsVisible(false);
        UpdateVisibleState(false);
        if (onFinish) Guarded(onFinish);
    }
    completion.SetResult();
}

void HerpElement::Init() {
    // The flag is set before anything else, as changing the object's active state below can lead
    // back here through `Awake`.
    if (std::exchange(initialized, true)) return;
    _percentage = _targetPercentage = 0;
    ApplyPose();
    UpdateVisibleState(m_isVisible);
}

void HerpElement::Reset() {
    VisiblePosition = GetRectTransform().AnchoredPosition();
    if (const auto* scaler = GetSceneObject().GetComponentInParent<OptimizedCanvasScaler>()) {
        ReferenceResolution = scaler->referenceResolution();
    }
    State = true;
}

void HerpElement::UpdateVisibleState(bool value) {
    if (HerpStateChangeAction == HerpStateChangeActionEnum::Active) GetSceneObject().SetActive(value);
    if (HerpStateChangeAction == HerpStateChangeActionEnum::Scale) GetTransform().SetLocalScale(Vector3(value ? 1 : 0));
}

void HerpElement::ValidateReferenceSize() {
    if (!isReferenceResolutionValidated && (m_Direction == Direction::Up || m_Direction == Direction::Down)) {
        const UIBehaviour* scaler = GetSceneObject().GetComponentInParent<OptimizedCanvasScaler>();
        if (!scaler) scaler = GetSceneObject().GetComponentInParent<CanvasScaler>();
        // The flag stays unset on this way out, so the next show looks for a scaler again.
        if (!scaler) return ZephLogger::LogError("Dont have parent : ", &GetSceneObject());
        ReferenceResolution.y = scaler->GetRectTransform().Size().y;
    }
    isReferenceResolutionValidated = true;
}

void HerpElement::SetDirection(Zeph::Direction direction) {
    m_Direction = direction;
    // Makes the next `currentAction` choose the pose anew.
    m_currentAction = nullptr;
}

void HerpElement::SetIsVisible(bool value) {
    m_isVisible = value;
    visibilityChanged = true;
}

HerpElement::Pose HerpElement::currentAction() {
    // Keeping the choice matters for `Auto_ClosestEdge`: the slide moves the element, and
    // measuring again on the way could give another edge.
    if (m_currentAction) return m_currentAction;
    switch (m_Direction) {
    case Direction::Up: return m_currentAction = &HerpElement::upWithPosition;
    case Direction::Down: return m_currentAction = &HerpElement::downWithPosition;
    case Direction::Left: return m_currentAction = &HerpElement::leftWithPosition;
    case Direction::Right: return m_currentAction = &HerpElement::rightWithPosition;
    case Direction::Auto_ClosestEdge: return m_currentAction = ClosestEdge();
    case Direction::Fall: return m_currentAction = &HerpElement::fall;
    case Direction::Fade: return m_currentAction = &HerpElement::fade;
    default: return m_currentAction = &HerpElement::scale;
    }
}

CanvasGroup& HerpElement::interactivityCheckCanvasGroup() {
    CanvasGroup* const group = GetComponent<CanvasGroup>();
    return group ? *group : GetSceneObject().AddComponent<CanvasGroup>();
}

void HerpElement::scale(float perc) {
    GetTransform().SetLocalScale(VisibleScale * Herp(0, 1, perc));
}

void HerpElement::fade(float perc) {
    interactivityCheckCanvasGroup().Alpha = perc;
}

void HerpElement::fall(float perc) {
    GetTransform().SetLocalScale(Vector3(Herp(FallStartScale, 1, perc)));
}

void HerpElement::OnDisable() {
    // A disabled element jumps to the end of its way. An `Execute` that goes on after this finds
    // the target reached and finishes.
    _percentage = _targetPercentage;
    ApplyPose();
}

std::stop_source HerpElement::TakeOver(const Cancellation& token) {
    // An empty token differs from any source, so it stops the current animation. Passing the
    // source already in use does not, as that would cancel the new animation too.
    if (token != _cancellationTokenSource) forceStop();
    return _cancellationTokenSource = token ? *token : std::stop_source();
}

Task<> HerpElement::Execute(std::stop_source source) {
    while (!source.stop_requested()) {
        const float step = Duration > 0 ? Time::UnscaledDeltaTime() / Duration : 1;
        // Moves at most one step towards the target: from 0.5 with a step of 0.1 to 0.6, and from
        // 0.95 to exactly 1, which is why the comparison below can be exact. Without a duration
        // the step is 1 and the first pass arrives.
        _percentage = std::clamp(_targetPercentage, _percentage - step, _percentage + step);
        ApplyPose();
        if (_percentage == _targetPercentage) break;
        co_await NextFrame();
    }
}

HerpElement::Pose HerpElement::ClosestEdge() const {
    const Canvas* const canvas = GetSceneObject().GetComponentInParent<Canvas>();
    const Vector3 offset = GetTransform().Position() - (canvas ? canvas->GetTransform().Position() : Vector3(0));
    // An offset of (-300, 100) gives left. Equal distances count as horizontal, and an element in
    // the very centre goes right.
    if (std::abs(offset.y) > std::abs(offset.x)) {
        return offset.y < 0 ? &HerpElement::downWithPosition : &HerpElement::upWithPosition;
    }
    return offset.x < 0 ? &HerpElement::leftWithPosition : &HerpElement::rightWithPosition;
}

void HerpElement::Slide(Vector2 side, float perc) {
    // Hidden, an upward slide with the default sizes stands at (0, 768) from `VisiblePosition`;
    // shown, the offset is 0.
    GetRectTransform().SetAnchoredPosition(VisiblePosition + side * ReferenceResolution * Herp(1, 0, perc));
}

} // namespace Zeph
