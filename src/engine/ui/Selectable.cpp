/*
 * Turns pointer and selection events into one visible state. The handlers store their flags
 * through Change, State ranks the flags, and DoStateTransition fades the target graphic to the
 * matching tint. The selection itself belongs to the event system: Select only asks for it, and
 * isSelected follows in OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

void ColorBlock::Describe(Fields<ColorBlock>& fields) {
    fields.Add("normal", &ColorBlock::Normal);
    fields.Add("highlighted", &ColorBlock::Highlighted);
    fields.Add("pressed", &ColorBlock::Pressed);
    fields.Add("selected", &ColorBlock::Selected);
    fields.Add("disabled", &ColorBlock::Disabled);
    fields.Add("multiplier", &ColorBlock::Multiplier);
    fields.Add("fadeDuration", &ColorBlock::FadeDuration);
}

Color ColorBlock::Of(SelectionState state) const {
    // The state is the index, so the array has to keep the order of SelectionState.
    return std::array{Normal, Highlighted, Pressed, Selected, Disabled}[static_cast<int>(state)] * Multiplier;
}

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::interactable);
    fields.Add("targetGraphic", &Selectable::TargetGraphic);
    fields.Add("transition", &Selectable::TransitionKind);
    fields.Add("colors", &Selectable::Colors);
    fields.Add("selectOnLeft", &Selectable::SelectOnLeft);
    fields.Add("selectOnRight", &Selectable::SelectOnRight);
    fields.Add("selectOnUp", &Selectable::SelectOnUp);
    fields.Add("selectOnDown", &Selectable::SelectOnDown);
}

void Selectable::SetInteractable(bool value) {
    Change(interactable, value);
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(GetTransform());
}

void Selectable::Select() {
    EventSystem* const system = EventSystem::Current();
    // A request made while the selection is already changing is dropped, so a handler running
    // during that change does not start another.
    if (system && !system->IsChangingSelection()) system->SetSelected(GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    Select();
    Change(isPressed, true);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Interactability is not tested here, so a control switched off while it is held is still
    // released.
    Change(isPressed, false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    Change(isHovered, true);
}

void Selectable::OnPointerExit(PointerEventData&) {
    Change(isHovered, false);
}

void Selectable::OnSelect() {
    Change(isSelected, true);
}

void Selectable::OnDeselect() {
    Change(isSelected, false);
}

bool Selectable::OnMove(MoveDirection direction) {
    const Ref<Selectable> next =
        std::array{SelectOnLeft, SelectOnRight, SelectOnUp, SelectOnDown}[static_cast<int>(direction)];
    // An unset or inactive neighbour leaves the selection where it is and reports the move as not
    // handled.
    if (!next || !next->IsActiveAndEnabled()) return false;
    next->Select();
    return true;
}

void Selectable::OnEnable() {
    if (!TargetGraphic) TargetGraphic = GetComponent<Graphic>();
    const EventSystem* const system = EventSystem::Current();
    // OnDisable cleared the flag and the selection may have moved since, so it is read afresh
    // before the state is shown.
    isSelected = system && system->Selected() == &GetSceneObject();
    DoStateTransition(State(), true);
}

void Selectable::OnDisable() {
    // Written directly and not through Change, so no fade starts; OnEnable shows the state again.
    isPressed = isHovered = isSelected = false;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (TransitionKind != Transition::ColorTint || !TargetGraphic) return;
    TargetGraphic->CrossFadeColor(Colors.Of(state), instant ? 0 : Colors.FadeDuration);
}

SelectionState Selectable::State() const {
    if (!interactable) return SelectionState::Disabled;
    // Sliding off a held control drops the pressed look, and sliding back restores it, since
    // isPressed lasts until the release.
    if (isPressed && isHovered) return SelectionState::Pressed;
    if (isSelected) return SelectionState::Selected;
    return isHovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Change(bool& flag, bool value) {
    // The flag is stored before State reads it. An inactive control stores it too, but starts no
    // fade.
    if (std::exchange(flag, value) != value && IsActiveAndEnabled()) DoStateTransition(State(), false);
}

} // namespace Engine
