#pragma once

#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

/// The base of what turns input into UI events: it tracks pointers, hovering, dragging and the keys.
class InputModule : public Component {
public:
    /// Called once a frame by the event system on the same object.
    virtual void Process() = 0;

    bool IsPointerOverObject(int pointerId) const;

protected:
    struct TouchState {
        PointerEventData& Pointer;
        bool IsPressed;
        bool IsReleased;
    };

    /// Lets go of every pointer and clears the selection.
    void OnDisable() override;

    EventSystem& System() const { return *Ref(GetComponent<EventSystem>()); }

    /// Brings the touch's pointer up to date, and finds what lies under it. A cancelled touch cannot click.
    TouchState Track(const Touch& touch);
    void Forget(PointerEventData& pointer);
    /// Null unless that pointer is being tracked.
    PointerEventData* FindPointer(int pointerId);

    /// Sends the exit and enter events of the pointer's move to that object, which may be null.
    void Hover(PointerEventData& pointer, const Ref<SceneObject>& target);
    void ProcessDrag(PointerEventData& pointer);
    /// Clears the selection unless the pressed object belongs to it.
    void DeselectIfSelectionChanged(const Ref<SceneObject>& pressed);

    // The first two tell whether the event was used up.
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    void SendSubmitEventToSelectedObject();

private:
    struct Slot {
        PointerEventData Pointer;
        bool IsTracked = false;
    };

    std::map<int, Slot> slots;
};

} // namespace Engine
