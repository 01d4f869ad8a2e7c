/*
 * Declares a pooled shop panel that keeps its own item and a link to the shop it belongs to, so
 * that the result of a video can be handled long after the tap that asked for it.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "framework/runtime/poolmanager/PooledObject.h"
#include "game/tables/Shop.h"

namespace Sylva {

// A forward declaration is enough for the Ref below and saves including the shop's header.
class BuyGUIController;

/// One offer of the shop.
class BuyPanelController final : public BaseBehaviour, public IPoolEvents {
public:
    static constexpr std::string_view TypeName = "BuyPanelController";
    static void Describe(Fields<BuyPanelController>& fields);

    static constexpr std::string_view SELECTION_ACTIVE_BACKGROUND = "#00BDE4FF";
    static constexpr std::string_view SELECTION_INACTIVE_BACKGROUND = "#02468FFF";

    static BuyPanelController& CreatePanel(Transform& parent, BuyGUIController& controller);
    bool InitPanel(const ShopItem& shopitem);
    void ClearPanel();

    /// Plays the video that pays for the item. Nothing else can pay.
    void Purchase();
    void OnPurchaseSuccess();
    void OnPurchaseFailed();

    void Reset(PoolEntry po) override { currentPooledObject = std::move(po); }
    void Free() override {}

    Ref<Text> Description;
    Ref<Image> RewardItemImage;
    Ref<Image> BuyPanelImage;
    Ref<Button> PurchaseButton;
    Ref<Text> BuyButtonText;
    Ref<Image> BuyButtonImage;

private:
    void ShowVideoOffer();

    // Until InitPanel has run, Claim makes Purchase stop before any video.
    PaymentType paymentType = PaymentType::Claim;
    BuyRewardType buyRewardType = BuyRewardType::Nothing;
    // A copy, so the panel does not depend on the caller's item staying alive.
    ShopItem currentShopItem;
    // Set by CreatePanel. Purchase and both outcomes use it without a null check.
    Ref<BuyGUIController> buyController;
    PoolEntry currentPooledObject;
};

} // namespace Sylva
