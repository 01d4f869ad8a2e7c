#pragma once

#include "engine/ui/Graphic.h"
#include "framework/content/uitools/HerpElement.h"
#include "framework/runtime/behaviours/ZephSingleton.h"
#include "framework/runtime/callbackmanager/CallbackBehaviour.h"
#include "game/Sylva.h"

namespace Sylva {

/// The button in the menu's corner, and the list of our other games that it opens.
class CrossPromotionGUI final : public CallbackBehaviour<ZephSingleton<CrossPromotionGUI>> {
public:
    static constexpr std::string_view TypeName = "CrossPromotionGUI";
    static constexpr ZephSingletonAttribute Singleton{.LoadFromTemplate = true,
                                                      .TemplateName = "GUI/CrossPromotionGUI"};
    static void Describe(Fields<CrossPromotionGUI>& fields);
    enum { MID_FADING, MID_FADE_DOWN_END };

    /// Brings the corner button in.
    static void Show();

    void OnButtonClick();
    void OnPromoBackClick();

    void ZephAwake() override;
    void OnSingletonInitComplete() override;
    void OnCallback(int methodID, float time) override;

    Ref<Graphic> Darkness;
    Ref<HerpElement> ButtonHerp;
    Ref<HerpElement> PromoHerp;
    Ref<SceneObject> ElementTemplate;
    Ref<Transform> Content;

private:
    Token FadingToken{this};
};

} // namespace Sylva
