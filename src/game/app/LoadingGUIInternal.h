#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/runtime/behaviours/ZephSingleton.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "framework/runtime/loadinghandler/ILoadingGUI.h"
#include "game/Sylva.h"

namespace Sylva {

/// The cover of every scene switch. Behind it the old level is released, and the menu or the new level is built.
class LoadingGUIInternal final : public CallbackBehaviour<ZephSingleton<LoadingGUIInternal>>, public ILoadingGUI {
public:
    static constexpr std::string_view TypeName = "LoadingGUIInternal";
    static void Describe(Fields<LoadingGUIInternal>& fields);
    enum { MID_ON_FADE_IN_FINISH, MID_ON_FADE_OUT_FINISH };

    /// The cover is clear from the start, since the scene is drawn once or twice before its fade begins.
    void OnSingletonInitComplete() override { bgdim->SetAlpha(0); }

    Routine Initialize() override;
    void OnProgressChanged(float /*progress*/, std::string_view /*name*/) override {}
    Routine OnFinish() override;
    void OnCallback(int methodID, float time) override;

    Ref<Graphic> bgdim;
    /// What lies on the cover, and fades with it.
    Ref<CanvasGroup> Emblem;

private:
    void LateUpdate() override;

    Routine Fade(float from, float to, int endMethodID);

    bool isFadingInProgress = false;
};

} // namespace Sylva
