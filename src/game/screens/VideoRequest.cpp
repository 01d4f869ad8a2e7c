/*
 * Links a screen's buttons to the answer of its video, through a canvas group that is added if the
 * screen has none.
 */
#include "game/screens/VideoRequest.h"

#include "engine/scene/SceneObject.h"
#include "game/app/AppController.h"

namespace Sylva {

VideoRequest::VideoRequest(Component& screen) : buttons(screen.GetComponent<CanvasGroup>()) {
    if (!buttons) buttons = screen.GetSceneObject().AddComponent<CanvasGroup>();
    buttons->SetInteractable(false);
}

std::function<void()> VideoRequest::Then(std::function<void()> action) const {
    // Captures the group itself and not the request, which may be a local that is gone before the
    // answer comes.
    return [buttons = buttons, action = std::move(action)] {
        // Cleared before the test, so the flag is also reset when the screen has gone.
        AppController::Instance().IsWatchingVideo = false;
        if (!buttons) return;
        buttons->SetInteractable(true);
        action();
    };
}

} // namespace Sylva
