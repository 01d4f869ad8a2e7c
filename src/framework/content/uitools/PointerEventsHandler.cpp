/*
 * Lets Selectable handle a press or a release first and then runs the bound call, if the control
 * is interactable at that moment.
 */
#include "framework/content/uitools/PointerEventsHandler.h"

namespace Zeph {

void PointerEventsHandler::Describe(Fields<PointerEventsHandler>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("onPointerDown", &PointerEventsHandler::onPointerDown);
    fields.Add("onPointerUp", &PointerEventsHandler::onPointerUp);
    fields.Add("onPointerClick", &PointerEventsHandler::onPointerClick);
}

void PointerEventsHandler::OnPointerDown(PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    if (IsInteractable()) onPointerDown();
}

void PointerEventsHandler::OnPointerUp(PointerEventData& pointer) {
    Selectable::OnPointerUp(pointer);
    // Asked afresh at each event: a control switched off between press and release has run
    // onPointerDown but does not run onPointerUp.
    if (IsInteractable()) onPointerUp();
}

void PointerEventsHandler::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onPointerClick();
}

} // namespace Zeph
