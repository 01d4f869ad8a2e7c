/*
 * Shows an earned item on one reusable panel and holds it in currentItem until it is paid.
 * Claiming, destroying the panel or showing another item all lead to Pay, which empties
 * currentItem, so an item is paid once whichever comes first.
 */
#include "game/screens/PurchaseSuccessController.h"

#include "framework/runtime/routines/GameManager.h"
#include "game/app/AppController.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"

namespace Sylva {

void PurchaseSuccessController::Describe(Fields<PurchaseSuccessController>& fields) {
    fields.Add("RewardInfo", &PurchaseSuccessController::RewardInfo);
    fields.Add("RewardImage", &PurchaseSuccessController::RewardImage);
    fields.Add("RewardAmountText", &PurchaseSuccessController::RewardAmountText);
    fields.Add("RewardInfoCombo", &PurchaseSuccessController::RewardInfoCombo);
    fields.Add("RewardImage1", &PurchaseSuccessController::RewardImage1);
    fields.Add("RewardAmountText1", &PurchaseSuccessController::RewardAmountText1);
    fields.Add("RewardImage2", &PurchaseSuccessController::RewardImage2);
    fields.Add("RewardAmountText2", &PurchaseSuccessController::RewardAmountText2);
    fields.Method("OnClaimClick", &PurchaseSuccessController::OnClaimClick);
}

void PurchaseSuccessController::ShowGUI(const ShopItem& item, std::function<void()> actionAfterSuccess) {
    if (!currentGUI) currentGUI = Screens::Create<PurchaseSuccessController>("GUI/PurchaseSuccessPanel");
    // The panel may still be waiting, behind another screen, with an earlier item.
    currentGUI->Pay();
    currentGUI->currentItem = item;
    currentGUI->ActionAfterSuccess = std::move(actionAfterSuccess);
    // SetupUI works on currentGUI, so the panel has to exist by now.
    SetupUI(item);
    currentGUI->GetTransform().SetAsLastSibling();
    currentGUI->GetSceneObject().SetActive(true);
}

void PurchaseSuccessController::SetupUI(const ShopItem& item) {
    // An item without a reward leaves the panel's pictures and numbers as they were.
    if (item.BuyRewardType == BuyRewardType::Nothing) return;

    const PurchaseSuccessController& panel = *currentGUI;
    const bool isCombo = item.BuyRewardType == BuyRewardType::LightLifeCombo;
    panel.RewardInfo->SetActive(!isCombo);
    panel.RewardInfoCombo->SetActive(isCombo);
    if (isCombo) {
        Rewards::Show(*panel.RewardImage1, *panel.RewardAmountText1, BuyRewardType::Light, item.BuyAmount);
        Rewards::Show(*panel.RewardImage2, *panel.RewardAmountText2, BuyRewardType::Life, item.BuyAmount2);
    } else {
        Rewards::Show(*panel.RewardImage, *panel.RewardAmountText, item.BuyRewardType, item.BuyAmount);
    }
}

std::optional<ShopItem> PurchaseSuccessController::UnpaidItem() {
    // Empty both when no panel exists and when the panel's item has been paid.
    return currentGUI ? currentGUI->currentItem : std::nullopt;
}

void PurchaseSuccessController::OnClaimClick() {
    Pay();
    GetSceneObject().SetActive(false);
    // The reward is already paid when the action runs. The member is emptied before the call, so a
    // second click can't repeat the action, and one that the action itself stores through ShowGUI
    // is kept.
    if (const auto action = std::exchange(ActionAfterSuccess, nullptr)) action();
    // RewardController added this modifier when it made the offer, and leaves it in place for a
    // video, so the game stands still until the claim.
    GameManager::RemoveTimeScaleModifier(AppController::TIMESCALE_REWARDGAINED);
}

void PurchaseSuccessController::HandleDestroy() {
    // The player can leave the level from a pause screen that opened in front of the panel.
    Pay();
    ZephBehaviour::HandleDestroy();
}

void PurchaseSuccessController::Pay() {
    // The exchange clears the item before paying it, so a later call, such as the one from
    // HandleDestroy, finds nothing.
    if (const auto item = std::exchange(currentItem, std::nullopt)) Rewards::Pay(*item, true);
}

} // namespace Sylva
