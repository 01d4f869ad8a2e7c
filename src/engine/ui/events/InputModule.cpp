/*
 * Turns touches and keys into calls on UI handlers, for a derived module whose `Process` decides
 * the order of the steps. `Track` writes a finger's new state into its slot, and hovering and
 * dragging work from that state. Slots outlive the touch: `Forget` marks them as untracked and
 * drops what was entered, pressed and dragged, so that the click count can carry over to the next
 * finger of that id.
 */
#include "engine/ui/events/InputModule.h"

#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace Engine {

using namespace ExecuteEvents;

bool InputModule::IsPointerOverObject(int pointerId) const {
    const auto found = slots.find(pointerId);
    // By the raycaster, since a press counts as taken even if its handler has destroyed the object.
    return found != slots.end() && found->second.IsTracked && found->second.Pointer.CurrentRaycast.Raycaster;
}

void InputModule::OnDisable() {
    for (auto& [id, slot] : slots) {
        // The exit event has to go out first, because `Forget` clears `Entered`, from which
        // `Hover` learns what was left.
        Hover(slot.Pointer, nullptr);
        Forget(slot.Pointer);
    }
    if (EventSystem* const system = GetComponent<EventSystem>()) system->SetSelected(nullptr);
}

InputModule::TouchState InputModule::Track(const Touch& touch) {
    Slot& slot = slots[touch.FingerId];
    PointerEventData& pointer = slot.Pointer;
    // The exchange stands on the left so that it always runs. Behind the `||`, a touch that has
    // just begun would skip it and stay untracked. A finger first seen in a later phase counts as
    // pressed too.
    const bool isPressed = !std::exchange(slot.IsTracked, true) || touch.Phase == TouchPhase::Began;
    const bool isCanceled = touch.Phase == TouchPhase::Canceled;

    pointer.PointerId = touch.FingerId;
    // Needs the position of the last call, so it comes before the new one is stored: from x 100 to
    // 104 gives 4. A new press starts at 0, as the stored position belongs to an earlier touch.
    pointer.Delta = isPressed ? Vector2(0) : touch.Position - pointer.Position;
    pointer.Position = touch.Position;
    pointer.CurrentRaycast = isCanceled ? RaycastResult{} : BaseRaycaster::FrontMost(touch.Position);
    return {pointer, isPressed, touch.IsOver()};
}

void InputModule::Forget(PointerEventData& pointer) {
    slots[pointer.PointerId].IsTracked = false;
    pointer.Entered = pointer.Pressed = pointer.RawPressed = pointer.Dragged = nullptr;
}

PointerEventData* InputModule::FindPointer(int pointerId) {
    const auto found = slots.find(pointerId);
    return found != slots.end() && found->second.IsTracked ? &found->second.Pointer : nullptr;
}

// Compares the handlers found upwards from both objects, not the objects themselves. From a
// button's label to its icon, both searches end at the button and nothing is sent. Either target
// may be null, which finds no handler.
void InputModule::Hover(PointerEventData& pointer, const Ref<SceneObject>& target) {
    const Ref<SceneObject> left = std::exchange(pointer.Entered, target);
    if (left == target) return;

    // Moving between two parts of one control neither leaves nor enters it.
    if (GetEventHandler<IPointerExitHandler>(left) != GetEventHandler<IPointerExitHandler>(target)) {
        ExecuteHierarchy(left, &IPointerExitHandler::OnPointerExit, pointer);
    }
    if (GetEventHandler<IPointerEnterHandler>(left) != GetEventHandler<IPointerEnterHandler>(target)) {
        ExecuteHierarchy(target, &IPointerEnterHandler::OnPointerEnter, pointer);
    }
}

void InputModule::ProcessDrag(PointerEventData& pointer) {
    if (!pointer.Dragged || pointer.Delta == Vector2(0)) return;

    if (!pointer.IsDragging) {
        // Measured straight from the press, not summed over frames. With a threshold of 10, a
        // finger 9 pixels away still waits and one at 10 begins to drag.
        const float travelled = glm::distance(pointer.PressPosition, pointer.Position);
        if (pointer.UsesDragThreshold && travelled < System().DragThreshold) return;
        pointer.IsDragging = true;
        Execute(pointer.Dragged, &IDragHandler::OnBeginDrag, pointer);
    }
    // The pressed object gets its release now and loses the click. In later frames `Pressed` is
    // null, so this sends nothing more. When one object took both the press and the drag, it keeps
    // its press.
    if (pointer.Pressed != pointer.Dragged) {
        Execute(pointer.Pressed, &IPointerUpHandler::OnPointerUp, pointer);
        pointer.EligibleForClick = false;
        pointer.Pressed = pointer.RawPressed = nullptr;
    }
    Execute(pointer.Dragged, &IDragHandler::OnDrag, pointer);
}

// Pressing a part of the selected control finds that control and keeps it. Pressing anything else,
// or nothing, clears the selection; a new one is not made here.
void InputModule::DeselectIfSelectionChanged(const Ref<SceneObject>& pressed) {
    if (GetEventHandler<ISelectionHandler>(pressed) != System().Selected()) System().SetSelected(nullptr);
}

bool InputModule::SendUpdateEventToSelectedObject() {
    return Execute(System().Selected(), &ISelectionHandler::OnUpdateSelected);
}

bool InputModule::SendMoveEventToSelectedObject() {
    static constexpr std::pair<KeyCode, MoveDirection> Arrows[]{{KeyCode::Left, MoveDirection::Left},
                                                                {KeyCode::Right, MoveDirection::Right},
                                                                {KeyCode::Up, MoveDirection::Up},
                                                                {KeyCode::Down, MoveDirection::Down}};
    // Only the first pressed key in the table's order counts: with Left and Up in one frame, just
    // Left is sent, even if no handler uses it.
    for (const auto& [key, direction] : Arrows) {
        if (Input::WasKeyPressed(key)) return Execute(System().Selected(), &ISelectionHandler::OnMove, direction);
    }
    return false;
}

void InputModule::SendSubmitEventToSelectedObject() {
    if (Input::WasKeyPressed(KeyCode::Return)) Execute(System().Selected(), &ISelectionHandler::OnSubmit);
}

} // namespace Engine
