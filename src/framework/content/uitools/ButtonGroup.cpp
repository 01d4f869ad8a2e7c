/*
 * Collects a group's buttons once, links them into a ring, and selects the remembered one when
 * nothing else is selected. `container` does the collecting and also resets `currentSelection`, so
 * it has to run before an index is set. Selecting goes through `Refresh`, which waits while the
 * event system is in the middle of a change.
 */
#include "framework/content/uitools/ButtonGroup.h"

#include "engine/ui/events/EventSystem.h"

namespace Zeph {
namespace {

bool IsSelectionChanging() {
    return EventSystem::Current() && EventSystem::Current()->IsChangingSelection();
}

} // namespace

void ButtonGroup::Describe(Fields<ButtonGroup>& fields) {
    fields.Add("DefaultSelection", &ButtonGroup::DefaultSelection);
    fields.Add("EnableTouchDevice", &ButtonGroup::EnableTouchDevice);
}

void ButtonGroup::SetActiveLast() {
    if (lastInstance) lastInstance->Refresh();
}

const std::vector<Ref<Button>>& ButtonGroup::container() {
    if (m_container) return *m_container;

    const std::vector<Button*> buttons = GetSceneObject().GetComponentsInChildren<Button>(true);
    const std::size_t count = buttons.size();
    // With three buttons, the first has the third on its left and the third has the first on its
    // right. A single button is not linked to itself.
    for (std::size_t i = 0; count > 1 && i < count; ++i) {
        buttons[i]->SelectOnLeft = buttons[(i + count - 1) % count];
        buttons[i]->SelectOnRight = buttons[(i + 1) % count];
    }
    currentSelection = LoopingIndex(static_cast<int>(count));
    return m_container.emplace(buttons.begin(), buttons.end());
}

void ButtonGroup::Select(const SceneObject& gObject) {
    const auto found = std::ranges::find(container(), gObject.GetComponent<Button>(), &Ref<Button>::Get);
    if (found != container().end()) currentSelection.Set(static_cast<int>(found - container().begin()));
    // An object outside the group leaves the index alone, but this still becomes the group that
    // `SetActiveLast` refreshes.
    lastInstance = this;
}

void ButtonGroup::Refresh() {
    if (IsSelectionChanging()) {
        selectionRoutine = StartRoutine(RefreshRoutine());
    } else {
        SelectCurrent();
    }
}

void ButtonGroup::OnEnable() {
    if (!EnableTouchDevice) return SetEnabled(false);
    if (container().empty()) return;

    // With four buttons, a default of 4 or -1 becomes 0.
    const bool isValid = DefaultSelection >= 0 && DefaultSelection < std::ssize(container());
    currentSelection.Set(isValid ? DefaultSelection : 0);
    Refresh();
    lastInstance = this;
}

void ButtonGroup::Update() {
    const EventSystem* const system = EventSystem::Current();
    // A waiting routine will select by itself, so no second one is started each frame.
    if (system && !system->Selected() && !selectionRoutine.IsRunning()) Refresh();
}

Routine ButtonGroup::RefreshRoutine() {
    while (IsSelectionChanging()) {
        co_await NextFrame();
    }
    SelectCurrent();
}

void ButtonGroup::SelectCurrent() {
    if (container().empty()) return;
    if (const Ref<Button> button = container()[currentSelection]) button->Select();
}

} // namespace Zeph
