/*
 * Keeps a shared list of enabled event systems, whose first entry runs its input module, and moves
 * the selection from one object to another with a call to each.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/InputModule.h"

namespace Engine {
namespace {

struct EnabledSystems : std::vector<EventSystem*> {};

} // namespace

void EventSystem::Describe(Fields<EventSystem>& fields) {
    fields.Add("sendsNavigationEvents", &EventSystem::SendsNavigationEvents);
    fields.Add("dragThreshold", &EventSystem::DragThreshold);
}

// Systems join at the back, so the front one has been enabled the longest. Disabling and enabling
// it again sends it to the end of the queue.
EventSystem* EventSystem::Current() {
    const EnabledSystems& systems = Lasting<EnabledSystems>();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::ProcessCurrent() {
    InputModule* const module = Current() ? Current()->GetComponent<InputModule>() : nullptr;
    if (module && module->IsActiveAndEnabled()) Guarded([module] { module->Process(); });
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
    if (isChangingSelection) return Log::Error("The selection cannot change while it is changing.");
    if (object == selected) return;

    // `OnDeselect` still finds the old object in `Selected()`, and `OnSelect` finds the new one.
    // `Execute` catches what handlers throw, so the flag is cleared again even then.
    isChangingSelection = true;
    ExecuteEvents::Execute(selected, &ISelectionHandler::OnDeselect);
    selected = object;
    ExecuteEvents::Execute(selected, &ISelectionHandler::OnSelect);
    isChangingSelection = false;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    const InputModule* const module = GetComponent<InputModule>();
    return module && module->IsPointerOverObject(pointerId);
}

void EventSystem::OnEnable() {
    Lasting<EnabledSystems>().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Lasting<EnabledSystems>(), this);
}

} // namespace Engine
