#pragma once

#include "engine/ui/events/PointerEventData.h"

// A component hears UI events by implementing these. A pointer event goes to the first object that has a handler for
// it, from the one that was hit upwards.
namespace Engine {

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& pointer) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& pointer) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& pointer) = 0;
};

/// Heard by the object that took the press, wherever the pointer is by now.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& pointer) = 0;
};

/// A press and a release on the same object.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& pointer) = 0;
};

/// Heard by the object on which a drag ends.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& pointer) = 0;
};

/// A drag takes the press away from any other object.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& pointer) = 0;
    virtual void OnEndDrag(PointerEventData&) {}
};

enum class MoveDirection { Left, Right, Up, Down };

/// For the event system's selection. The calls that answer say whether they used the event up.
struct ISelectionHandler {
    virtual ~ISelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Each frame while it is selected.
    virtual bool OnUpdateSelected() { return false; }
    virtual bool OnMove(MoveDirection) { return false; }
    virtual void OnSubmit() {}
};

} // namespace Engine
