#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/Sylva.h"

namespace Sylva {

/// Switches a screen's buttons off until its video has answered, which may be seconds after the video has closed.
class VideoRequest {
public:
    explicit VideoRequest(Component& screen);

    /// An answer to hand to the advert service. It switches the buttons on again and runs the action, unless the screen
    /// has gone with its scene.
    std::function<void()> Then(std::function<void()> action) const;

private:
    Ref<CanvasGroup> buttons;
};

} // namespace Sylva
