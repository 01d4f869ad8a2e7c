/*
 * Manages the scene's one stat bar in two layers. The namespace functions find or create the bar
 * and switch it, and the component's own methods forward to them, with the button sound for hiding
 * and for opening the shop. While it is enabled, the component listens for changes of the total
 * life and keeps the light counter enabled. Callers need not call InitGUI first, as Bar() does so
 * when the reference is empty.
 */
#include "game/screens/StatBarController.h"

#include "game/events/EventQueue.h"
#include "game/screens/BuyGUIController.h"
#include "game/screens/Screens.h"

namespace Sylva {

void StatBarGUIController::Describe(Fields<StatBarGUIController>& fields) {
    fields.Add("RectLight", &StatBarGUIController::RectLight);
    fields.Add("lightTextController", &StatBarGUIController::lightTextController);
    fields.Add("ShopButton", &StatBarGUIController::ShopButton);
    fields.Method("ShowGUI", &StatBarGUIController::ShowGUI);
    fields.Method("HideGUI", &StatBarGUIController::HideGUI);
    fields.Method("ShowBuyGUI", &StatBarGUIController::ShowBuyGUI);
    fields.Method("OnLightBuyClick", &StatBarGUIController::OnLightBuyClick);
}

void StatBarGUIController::ShowGUI() {
    StatBarController::ShowGUI();
}

void StatBarGUIController::HideGUI() {
    Screens::PlayButtonSound();
    StatBarController::HideGUI();
}

void StatBarGUIController::ShowBuyGUI() {
    Screens::PlayButtonSound();
    StatBarController::ShowBuyGUI();
}

// The amount is ignored: any notification just switches the shop button on.
void StatBarGUIController::OnTotalLifeChanged(int) {
    ShopButton->SetActive(true);
}

void StatBarGUIController::OnEnable() {
    EventQueue::TotalLifeChangedListeners().Add(this);
    lightTextController->SetEnabled(true);
}

void StatBarGUIController::HandleDisable() {
    // Pairs with the Add in OnEnable, so a disabled bar does not stay in the listener list.
    EventQueue::TotalLifeChangedListeners().Remove(this);
    lightTextController->SetEnabled(false);
}

namespace StatBarController {
namespace {

SceneObject& Bar() {
    if (!statBarGUI) InitGUI();
    return statBarGUI->GetSceneObject();
}

} // namespace

void InitGUI() {
    statBarGUI = Screens::Create<StatBarGUIController>("GUI/StatBarGUI");
}

void ShowGUI() {
    Bar().SetActive(true);
    Bar().GetTransform().SetAsLastSibling();
    // Relies on Bar() having run above, which fills statBarGUI if it was empty.
    statBarGUI->ShopButton->SetActive(true);
}

void HideGUI() {
    Bar().SetActive(false);
}

void ShowBuyGUI() {
    BuyGUIController::Open();
}

void SwitchToConverterFunctionality(bool) {
    Bar().GetTransform().SetAsLastSibling();
}

} // namespace StatBarController
} // namespace Sylva
