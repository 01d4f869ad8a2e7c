#pragma once

#include "engine/ui/Graphic.h"
#include "framework/content/uitools/HerpElement.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/screens/Screens.h"

namespace Sylva {

/// A screen that comes and goes in unscaled time, over a dimmed game if it wants. See `FadeableGUIBase`.
class FadeableGUI : public CallbackBehaviour<BaseBehaviour> {
public:
    static void Describe(Fields<FadeableGUI>& fields);
    enum { MID_ON_SHOW_FINISHED, MID_ON_HIDE_FINISH, MID_FADE_BACKGROUND };

    /// Does nothing while it is shown or still hiding.
    void ShowGUI(bool needFade);
    void HideGUI();
    /// Runs once, when the next hide has finished. It replaces one that is waiting.
    void RegisterHideCallback(std::function<void()> onHideCallback) {
        onHideActionCallback = std::move(onHideCallback);
    }

    void OnCallback(int methodID, float time) override;

    Ref<Graphic> BackgroundDim;
    /// Its duration is that of the dim's fade too.
    Ref<HerpElement> PanelTween;
    /// From the start of a show to the end of the following hide.
    bool isActive = false;

protected:
    // An override calls its base first.
    virtual void OnBeforeShow() {}
    virtual void OnShowFinishedVirtual() {}
    virtual void OnBeforeHide();
    virtual void OnHideFinishVirtual() {}

    void OnShowFinished() { OnShowFinishedVirtual(); }
    void OnHideFinish();
    void HandleDestroy() override;

    /// Holds this time-scale modifier at 0 until the screen has hidden or is destroyed. Screens may share a modifier:
    /// it goes with the last of them.
    void FreezeGame(int modifier);
    /// Gives up this screen's hold, if it has one.
    void ReleaseGame();

    bool isInitialized = false;

private:
    void FadeBackground(float from, float to);

    bool needFade = false;
    float fadeStartAlpha = 0;
    float fadeEndAlpha = 0;
    std::optional<int> heldModifier;
    std::function<void()> onHideActionCallback;
    Token FadeBackgroundToken{this};
};

/// The base of a screen class T, of which a scene has at most one.
template <class T>
class FadeableGUIBase : public FadeableGUI {
public:
    /// The live screen, made from the template if there is none. It is not shown.
    static T& CreateGUI(std::string_view path) {
        if (!currentGUI) {
            currentGUI = Screens::Create<T>(path);
            currentGUI->BackgroundDim->SetAlpha(0);
        }
        return *currentGUI;
    }

    static inline Ref<T> currentGUI;
};

} // namespace Sylva
