/*
 * Turns a click or a submit into the bound handler followed by the event, provided the button is
 * interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("onClick", &Button::OnClick);
}

void Button::Press() {
    if (!IsInteractable()) return;
    OnClick();
    Clicked();
}

} // namespace Engine
