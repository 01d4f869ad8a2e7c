/*
 * Keeps one message popup and fills it anew for each message. ShowGUI sets the texts, the picture
 * and two actions; the popup's buttons call back into the PopupController singleton, which closes
 * the popup and runs the action that belongs to the button.
 */
#include "game/screens/PopupController.h"

#include "game/screens/Screens.h"
#include "game/tables/Images.h"
#include "game/tables/LanguageManagerGenerated.h"

namespace Sylva {

using namespace LanguageManagerGenerated;

void PopupGUIController::Describe(Fields<PopupGUIController>& fields) {
    fields.Add("Description", &PopupGUIController::Description);
    fields.Add("ButtonText", &PopupGUIController::ButtonText);
    fields.Add("DescriptionImage", &PopupGUIController::DescriptionImage);
    fields.Add("bgdim", &PopupGUIController::bgdim);
    fields.Method("OnHideButtonClick", &PopupGUIController::OnHideButtonClick);
    fields.Method("OnOKButtonClick", &PopupGUIController::OnOKButtonClick);
}

void PopupGUIController::OnHideButtonClick() {
    Screens::PlayButtonSound();
    PopupController::Instance().HideGUI();
}

void PopupGUIController::OnOKButtonClick() {
    Screens::PlayButtonSound();
    PopupController::Instance().OKButton();
}

void PopupController::ShowGUI(std::string_view DescriptionKey, std::string_view OKButtonKey, const Asset<Sprite>& image,
                              Action actionOnOKButton, Action actionOnHideButton) {
    if (!currentGUI) currentGUI = Screens::Create<PopupGUIController>("GUI/PopupGUI");
    currentGUI->Description->SetKey(LanguageKey(DescriptionKey));
    currentGUI->ButtonText->SetKey(LanguageKey(OKButtonKey));
    if (image) currentGUI->DescriptionImage->Picture = image;

    // Both actions are replaced with every message, so a button can't run what an earlier message
    // left behind.
    actionOnOK = std::move(actionOnOKButton);
    actionOnHide = std::move(actionOnHideButton);
    Screens::PopUp(currentGUI->GetSceneObject(), *currentGUI->bgdim);
}

void PopupController::ShowNotEnough(BuyRewardType lacking, Action onGetMore, Action onHide) {
    ShowGUI(get_popup_description_notenough(), get_popup_button_getmore(), Images::GetRewardImage(lacking),
            std::move(onGetMore), std::move(onHide));
}

void PopupController::ShowNoVideo() {
    // With two empty actions, either button just closes the popup, since Close tests the action
    // before calling it.
    ShowGUI(popup_description_novideofeed, popup_button_ok, Images::Instance().NoInternetImage, {}, {});
}

void PopupController::Close(Action action) {
    // Hiding comes before the action. An action that shows the next message activates this same
    // object, and hiding it afterwards would take that message away.
    currentGUI->GetSceneObject().SetActive(false);
    if (action) action();
}

} // namespace Sylva
