#pragma once

#include "framework/runtime/behaviours/BasicSingleton.h"
#include "framework/runtime/callbackmanager/CallbackReceiver.h"
#include "game/Sylva.h"
#include <array>

namespace Sylva {

/// Turns the touches of each frame into the presses and releases of the event hub, in every scene and while paused.
class InputController final : public BasicSingleton<InputController>, public CallbackReceiver {
public:
    enum { MID_CBUPDATE };
    /// Further fingers are ignored.
    static constexpr int MaxTouchSize = 11;

    void Init();
    void PauseInput() { CBUpdateToken.Pause(); }
    void ResumeInput() { CBUpdateToken.Restart(); }
    void Release() { FreeTokens(); }

    void OnCallback(int /*methodID*/, float /*time*/) override { CBUpdate(); }

    Token CBUpdateToken{this};

private:
    void CBUpdate() { ProcessInput(); }
    void ProcessInput();

    /// For each touch, whether it was over a control when last polled.
    std::array<bool, MaxTouchSize> isGUIHit{};
    /// The phase of the touch being announced.
    bool currentPressed = false;
    bool currentReleased = false;
    /// The game time at which the latest touch of any finger began.
    float timeOfLastClick = 0;
};

} // namespace Sylva
