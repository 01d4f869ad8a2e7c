/*
 * Builds the shop once per scene object and then only shows it. InitGUI creates the panels and
 * lists them in Statics, and ToggleButtons walks that list to lock or unlock all offers together.
 */
#include "game/screens/BuyGUIController.h"

#include "game/screens/BuyPanelController.h"
#include "game/tables/ShopDatabase.h"
#include "game/tables/SylvaPathHelper.h"

namespace Sylva {
namespace {

constexpr size_t PanelCount = 6;
/// It carries the close button.
constexpr size_t TopRightPanel = 2;

} // namespace

void BuyGUIController::Describe(Fields<BuyGUIController>& fields) {
    fields.Inherit<FadeableGUI>();
    fields.Add("CloseButton", &BuyGUIController::CloseButton);
    fields.Add("PanelBase", &BuyGUIController::PanelBase);
}

BuyGUIController& BuyGUIController::Open() {
    if (!currentGUI) CreateGUI(SylvaPathHelper::TEMPLATE_BUYGUI).InitGUI();
    currentGUI->ShowGUI(true);
    return *currentGUI;
}

void BuyGUIController::InitGUI() {
    // The list outlives a single shop, so panels of an earlier one must go before new ones are
    // added.
    Statics().Panels.clear();
    for (size_t index = 0; index < PanelCount; ++index) {
        BuyPanelController& panel = BuyPanelController::CreatePanel(*PanelBase, *this);
        if (index == TopRightPanel) CloseButton->SetParent(&panel.GetTransform(), /*keepWorldPose*/ false);
        Statics().Panels.emplace_back(panel);
        // The item's place in the table is the panel's place in the shop. With fewer than six
        // items, at() throws.
        panel.InitPanel(ShopDatabase::Instance().Items.at(index));
    }
}

void BuyGUIController::ToggleButtons(bool val) {
    for (const Ref<BuyPanelController>& panel : Statics().Panels) {
        panel->PurchaseButton->SetInteractable(val);
    }
}

void BuyGUIController::OnBeforeShow() {
    FadeableGUI::OnBeforeShow();
    GetTransform().SetAsLastSibling();
}

} // namespace Sylva
