#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/runtime/behaviours/ZephBehaviour.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/Sylva.h"

namespace Sylva {

/// Covers the scene, rolls the credits up the screen, and closes when they have passed.
class CreditsController final : public CallbackBehaviour<ZephBehaviour> {
public:
    static constexpr std::string_view TypeName = "CreditsController";
    static void Describe(Fields<CreditsController>& fields);
    enum { MID_SHOW_GUIINTERNAL, MID_DELAYED_SCROLL_START, MID_SCROLL_TEXT, MID_HIDE_GUIINTERNAL, MID_CBFADE };

    static void InitGUI();
    static void ShowGUI();
    void HideGUI();
    void HideGUIInternal();

    void OnCallback(int methodID, float time) override;

    static inline Ref<CreditsController> current;

    Ref<RectTransform> CreditsBase;
    /// Screen heights a second.
    float ScrollSpeed = 0;
    float StartDelay = 0;
    Ref<Graphic> bgdim;
    Ref<CanvasGroup> cg;
    Ref<Image> SplashImage;

private:
    void ShowGUIInternal();
    void Fade(float from, float to);
    /// At 0 the text waits below the screen; at 1 it has left at the top.
    void ScrollTo(float position);

    Ref<Camera> maincam;
    float currentDelta = 0;
    float fadeStart = 0;
    float fadeEnd = 0;
    Token DelayedScrollStartToken{this};
    Token ScrollTextToken{this};
    Token CBFadeToken{this};
};

} // namespace Sylva
