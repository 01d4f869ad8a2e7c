/*
 * Finds the controls a press would reach by testing what lies front-most at the middle of each
 * one.
 */
#include "engine/ui/PressableControls.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace Engine {

std::vector<PressableControl> PressableControls() {
    std::vector<PressableControl> controls;
    for (const Selectable* const control : Scenes::FindComponents<Selectable>()) {
        const Canvas* const canvas = Canvas::Above(control->GetTransform());
        if (!canvas || !control->IsInteractable()) continue;
        const Vector2 middle = canvas->ToScreen(control->GetRectTransform().WorldRect()).Center();
        const Ref<SceneObject> hit = BaseRaycaster::FrontMost(middle).Object;
        // The object hit need not be the control. What counts is that its handler for a press is
        // the control's own object, so one covered at its middle by another control is left out.
        if (ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit) == &control->GetSceneObject()) {
            controls.push_back({control->Name(), middle});
        }
    }
    return controls;
}

} // namespace Engine
