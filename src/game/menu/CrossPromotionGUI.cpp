/*
 * Fills a list with one row per game when it wakes, then opens it over a dark layer and closes it
 * again. Opening and closing share FadingToken, so starting one fade ends the other, and both set
 * the layer's alpha through OnCallback.
 */
#include "game/menu/CrossPromotionGUI.h"

#include "game/menu/VantroGamesElementGUI.h"
#include "game/screens/Screens.h"

namespace Sylva {

void CrossPromotionGUI::Describe(Fields<CrossPromotionGUI>& fields) {
    fields.Add("Darkness", &CrossPromotionGUI::Darkness);
    fields.Add("ButtonHerp", &CrossPromotionGUI::ButtonHerp);
    fields.Add("PromoHerp", &CrossPromotionGUI::PromoHerp);
    fields.Add("ElementTemplate", &CrossPromotionGUI::ElementTemplate);
    fields.Add("Content", &CrossPromotionGUI::Content);
    fields.Method("OnButtonClick", &CrossPromotionGUI::OnButtonClick);
    fields.Method("OnPromoBackClick", &CrossPromotionGUI::OnPromoBackClick);
}

void CrossPromotionGUI::Show() {
    Instance()->ButtonHerp->show(/*startFromZero*/ false);
}

void CrossPromotionGUI::OnButtonClick() {
    PromoHerp->show(/*startFromZero*/ false);
    Darkness->GetSceneObject().SetActive(true);
    Darkness->SetAlpha(0);
    // A closing fade still under way would otherwise reach MID_FADE_DOWN_END and switch off the
    // layer just opened.
    FadingToken.Cancel();
    FadingToken = CallbackManager::PeriodicCallback(this, MID_FADING, PromoHerp->Duration);
    GetTransform().SetAsLastSibling();
}

void CrossPromotionGUI::OnPromoBackClick() {
    PromoHerp->hide();
    FadingToken.Cancel();
    // The layer stays active until the fade has ended; switching it off here would make it vanish
    // at once.
    FadingToken = CallbackManager::PeriodicCallbackInverse(this, MID_FADING, MID_FADE_DOWN_END, PromoHerp->Duration);
}

void CrossPromotionGUI::ZephAwake() {
    ZephSingleton::ZephAwake();
    // The rows are built once here, so opening the list again adds none.
    for (const VantroGame& game : VantroGames::Instance().Games) {
        SceneObject& row = Instantiate(*ElementTemplate, Content.Get());
        row.Name = game.Name;
        Ref(row.GetComponent<VantroGamesElementGUI>())->Setup(game);
    }
}

void CrossPromotionGUI::OnSingletonInitComplete() {
    GetTransform().SetParent(&Screens::SharedCanvas().GetTransform(), /*keepWorldPose*/ false);
}

void CrossPromotionGUI::OnCallback(int methodID, float time) {
    switch (methodID) {
    case MID_FADING: return Darkness->SetAlpha(time);
    case MID_FADE_DOWN_END: return Darkness->GetSceneObject().SetActive(false);
    }
}

} // namespace Sylva
