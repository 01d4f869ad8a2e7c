/*
 * Fills one shop panel from its item and runs the purchase by video. CreatePanel must come first,
 * as it sets the shop that Purchase talks to, and InitPanel second, as it sets the item and
 * payment type. Purchase locks the buttons of the whole shop, and whichever outcome follows
 * unlocks them.
 */
#include "game/screens/BuyPanelController.h"

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "game/screens/AdController.h"
#include "game/screens/BuyGUIController.h"
#include "game/screens/PopupController.h"
#include "game/screens/PurchaseSuccessController.h"
#include "game/screens/VideoRequest.h"
#include "game/tables/Images.h"

namespace Sylva {
namespace {

constexpr float ButtonRightMargin = 40;
constexpr float VideoPictureSize = 55;

} // namespace

void BuyPanelController::Describe(Fields<BuyPanelController>& fields) {
    fields.Add("Description", &BuyPanelController::Description);
    fields.Add("RewardItemImage", &BuyPanelController::RewardItemImage);
    fields.Add("BuyPanelImage", &BuyPanelController::BuyPanelImage);
    fields.Add("PurchaseButton", &BuyPanelController::PurchaseButton);
    fields.Add("BuyButtonText", &BuyPanelController::BuyButtonText);
    fields.Add("BuyButtonImage", &BuyPanelController::BuyButtonImage);
    fields.Method("Purchase", &BuyPanelController::Purchase);
}

BuyPanelController& BuyPanelController::CreatePanel(Transform& parent, BuyGUIController& controller) {
    // Panels come from the pool, so one may carry the looks of earlier use until InitPanel sets it
    // up.
    const Ref<BuyPanelController> panel = PoolManagement::ObjectPool::Spawn<BuyPanelController>("GUI/BuyPanel", {});
    panel->buyController = controller;
    panel->GetTransform().SetParent(&parent, /*keepWorldPose*/ false);
    return *panel;
}

bool BuyPanelController::InitPanel(const ShopItem& shopitem) {
    // Stored before ShowVideoOffer runs, which reads the item and the reward type from the fields
    // and not from the argument.
    currentShopItem = shopitem;
    paymentType = shopitem.PaymentType;
    buyRewardType = shopitem.BuyRewardType;

    if (buyRewardType == BuyRewardType::Life) BuyPanelImage->Picture = Images::Instance().Shop_BasePanel2;
    Ref(PurchaseButton->GetComponent<HorizontalLayoutGroup>())->Padding.z = ButtonRightMargin;
    // Starts without a button picture; ShowVideoOffer switches it on again for offers paid by
    // advert.
    BuyButtonImage->GetSceneObject().SetActive(false);
    BuyButtonImage->Picture = nullptr;
    if (paymentType == PaymentType::Advert) ShowVideoOffer();
    RewardItemImage->Picture = shopitem.Sprite;
    return true;
}

// Claim is the payment type that Purchase ignores, so a cleared panel plays the button sound and
// does nothing more.
void BuyPanelController::ClearPanel() {
    paymentType = PaymentType::Claim;
    buyRewardType = BuyRewardType::Nothing;
    Description->SetText("");
    BuyButtonText->SetText("");
    RewardItemImage->Picture = nullptr;
    BuyButtonImage->Picture = nullptr;
}

void BuyPanelController::Purchase() {
    Screens::PlayButtonSound();
    if (paymentType != PaymentType::Advert) return;
    // Checked before the buttons are locked, because no outcome would follow to unlock them.
    if (!AdController::IsRewardedVideoReadyToShow()) return PopupController::Instance().ShowNoVideo();

    // Locks all the offers, not just this one, so that a second video cannot be asked for while
    // the first is pending.
    buyController->ToggleButtons(false);
    const VideoRequest request(*buyController);
    AdController::ShowRewardedVideo(request.Then([this] { OnPurchaseSuccess(); }),
                                    request.Then([this] { OnPurchaseFailed(); }));
}

void BuyPanelController::OnPurchaseSuccess() {
    PurchaseSuccessController::ShowGUI(currentShopItem, {});
    buyController->ToggleButtons(true);
}

void BuyPanelController::OnPurchaseFailed() {
    ZephLogger::Log("Purchase failed for: " + currentShopItem.ItemID);
    buyController->ToggleButtons(true);
}

void BuyPanelController::ShowVideoOffer() {
    std::string description = currentShopItem.Description.Format(currentShopItem.BuyAmount);
    // Only the combo has a second amount. If its two texts come out as "50 light" and "2 lives",
    // the panel reads "50 light + 2 lives".
    if (buyRewardType == BuyRewardType::LightLifeCombo) {
        description += " + " + currentShopItem.Description2.Format(currentShopItem.BuyAmount2);
    }
    Description->SetText(description);

    // The picture takes the place of the text on the button, so the text is hidden and the picture
    // given a size for the layout.
    BuyButtonText->GetSceneObject().SetActive(false);
    Ref(BuyButtonImage->GetComponent<LayoutElement>())->PreferredSize = Vector2(VideoPictureSize);
    BuyButtonImage->Picture = Images::Instance().AdImage;
    BuyButtonImage->GetSceneObject().SetActive(true);
}

} // namespace Sylva
